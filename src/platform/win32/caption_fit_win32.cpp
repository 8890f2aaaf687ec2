// Fitting the labels' captions into their labels, whatever face stands in for the design font.
#include "platform/win32/caption_fit_win32.h"

#include "platform/win32/win32_shared.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace kx::win32 {
namespace {

constexpr LONG kSmallestDigits = 8; // pixels; below this a number is no longer worth showing large

// Where ink can fall, relative to the top-left of the text cell; right and bottom exclusive.
struct Ink {
    LONG left, top, right, bottom;
};

// Without glyph outlines (a bitmap face) the whole text cell counts as ink.
Ink cellInk(HDC dc, const TEXTMETRICW& tm, std::size_t count) {
    const std::wstring zeros(count, L'0');
    SIZE extent{};
    GetTextExtentPoint32W(dc, zeros.c_str(), static_cast<int>(zeros.size()), &extent);
    return Ink{0, 0, extent.cx, tm.tmHeight};
}

// The ink of any `count` digits: every digit's black box in every place. A place starts at most one widest
// advance after the one before.
std::optional<Ink> digitsInk(HDC dc, HFONT font, std::size_t count) {
    const ScopedSelect selected(dc, font);
    TEXTMETRICW tm{};
    if (count == 0 || !GetTextMetricsW(dc, &tm)) return std::nullopt;
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    Ink glyphs{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    LONG widest = 0;
    for (wchar_t c = L'0'; c <= L'9'; ++c) {
        GLYPHMETRICS gm{};
        if (GetGlyphOutlineW(dc, c, GGO_METRICS, &gm, 0, nullptr, &identity) == GDI_ERROR)
            return cellInk(dc, tm, count);
        const LONG left = gm.gmptGlyphOrigin.x, top = tm.tmAscent - gm.gmptGlyphOrigin.y;
        glyphs.left = std::min(glyphs.left, left);
        glyphs.top = std::min(glyphs.top, top);
        glyphs.right = std::max(glyphs.right, left + static_cast<LONG>(gm.gmBlackBoxX));
        glyphs.bottom = std::max(glyphs.bottom, top + static_cast<LONG>(gm.gmBlackBoxY));
        widest = std::max<LONG>(widest, gm.gmCellIncX);
    }
    glyphs.right += static_cast<LONG>(count - 1) * widest;
    return glyphs;
}

// The top of the text cell that keeps the ink between the margins, moved as little as possible from the
// label's top; nothing when the ink is taller than the room.
std::optional<LONG> cellTop(const Ink& ink, LONG height, int margin) {
    if (ink.bottom - ink.top > height - 2 * margin) return std::nullopt;
    return std::max<LONG>(margin - ink.top, std::min<LONG>(0, height - margin - ink.bottom));
}

bool fitsAcross(const Ink& ink, LONG width, int margin) {
    return ink.left >= 0 && ink.right <= width - margin;
}

// The next size to try: in proportion to the room, and at least a pixel smaller.
LONG smallerDigits(LONG size, const Ink& ink, SIZE box, int margin) {
    const double down = static_cast<double>(box.cy - 2 * margin) / std::max<LONG>(ink.bottom - ink.top, 1);
    const double across = static_cast<double>(box.cx - margin) / std::max<LONG>(ink.right, 1);
    const auto scaled = static_cast<LONG>(std::floor(size * std::min(down, across)));
    return std::max(kSmallestDigits, std::min(size - 1, scaled));
}

bool wrappedFits(HDC dc, HFONT font, const std::wstring& text, SIZE box) {
    const ScopedSelect selected(dc, font);
    RECT r{0, 0, box.cx, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, kWrappedFormat | DT_CALCRECT);
    return r.right <= box.cx && r.bottom <= box.cy;
}

} // namespace

bool allDigits(const std::wstring& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

std::pair<LONG, POINT> fitDigits(HDC dc, const LOGFONTW& font, std::size_t count, SIZE box, int margin) {
    LOGFONTW lf = font;
    const LONG sign = lf.lfHeight < 0 ? -1 : 1;
    for (LONG size = std::abs(lf.lfHeight);;) {
        lf.lfHeight = sign * size;
        const GdiObject<HFONT> trial(CreateFontIndirectW(&lf));
        const auto ink = trial.get() ? digitsInk(dc, trial.get(), count) : std::nullopt;
        if (!ink) return {font.lfHeight, POINT{0, 0}}; // nothing to measure: as designed
        const auto top = cellTop(*ink, box.cy, margin);
        if ((top && fitsAcross(*ink, box.cx, margin)) || size <= kSmallestDigits)
            return {lf.lfHeight, POINT{0, top.value_or(margin - ink->top)}};
        size = smallerDigits(size, *ink, box, margin);
    }
}

LONG fitWrapped(HDC dc, const LOGFONTW& font, const std::wstring& text, SIZE box, int smallest) {
    LOGFONTW lf = font;
    const LONG sign = lf.lfHeight < 0 ? -1 : 1;
    for (LONG size = std::abs(lf.lfHeight); size > 0; --size) {
        lf.lfHeight = sign * size;
        const GdiObject<HFONT> trial(CreateFontIndirectW(&lf));
        if (!trial.get()) break;
        if (size <= smallest || wrappedFits(dc, trial.get(), text, box)) return lf.lfHeight;
    }
    return font.lfHeight;
}

} // namespace kx::win32
