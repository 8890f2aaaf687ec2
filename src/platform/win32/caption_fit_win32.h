// How a label's caption is fitted into the label. The design fonts (黑体, 宋体) are missing on many systems,
// and a substitute face with a taller ascent or wider digits would overflow the label and be cut by its
// edges. A fit is made once per font, label size and caption (for the big digits: per number of digits) and
// kept, since the digits are redrawn at every refresh of the display while they roll.
#pragma once

#include "platform/win32/gdi_win32.h"

#include <windows.h>

#include <string>
#include <utility>

namespace kx::win32 {

// How one label draws its caption.
struct CaptionFit {
    // What the fit was made for.
    HFONT base = nullptr; // the label's own font
    SIZE size{};          // the label's client size
    std::wstring key;     // the caption, or for the digits only their number ("00" for any two)
    bool made = false;
    // How to draw.
    GdiObject<HFONT> smaller; // a smaller size of the label's face, when the label's own size does not fit
    HFONT font = nullptr;     // base or smaller
    POINT origin{};           // one-line captions: the top-left of the text cell
    RECT rect{};              // wrapped captions: the rectangle they are laid out in
};

// A caption of digits alone (the big number's).
bool allDigits(const std::wstring& text);

// The draw format of a wrapped caption. Written as it is: an "&" (a class named "A&B") marks no access key.
inline constexpr UINT kWrappedFormat = DT_LEFT | DT_TOP | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX;

// The font size and place at which `count` digits of `font` lie whole in a box, at least `margin` pixels from
// its edges (the left edge excepted: the digits stay left-aligned at the label's left edge). The design size
// at the design place when the digits fit there; else the baseline moves the least that makes them fit; else
// the size shrinks until they do. Gives the font height (LOGFONT lfHeight) and the text cell's top-left.
std::pair<LONG, POINT> fitDigits(HDC dc, const LOGFONTW& font, std::size_t count, SIZE box, int margin);

// The font height (LOGFONT lfHeight) at which `text`, wrapped, fits a box: the font's own when it fits, else
// the largest smaller one that does (not below `smallest` pixels).
LONG fitWrapped(HDC dc, const LOGFONTW& font, const std::wstring& text, SIZE box, int smallest);

} // namespace kx::win32
