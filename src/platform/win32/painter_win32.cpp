#include "platform/win32/painter_win32.h"

#include "platform/win32/gdi_win32.h"
#include "platform/win32/win32_shared.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kx::win32 {

FormAnswer Painter::eraseForm(const FormMessage& m) {
    RECT r{};
    GetClientRect(m.w.hwnd, &r);
    FillRect(reinterpret_cast<HDC>(m.wp), &r, look_.brush(look_.backColour(m.w)));
    return 1;
}

LRESULT Painter::controlColour(HWND child, HDC dc, LRESULT fallback) {
    const Widget* w = table_.of(child);
    if (!w) return fallback;
    SetTextColor(dc, look_.foreColour(*w));
    SetBkColor(dc, look_.backColour(*w));
    return reinterpret_cast<LRESULT>(look_.brush(look_.backColour(*w)));
}

// Every caption reaches the label in one step, so that a changing caption never flickers. A caption that can
// only ever be one line (the digits, the clock) is drawn straight onto the label by one opaque ExtTextOutW,
// background and text together, as DrawTextW would place it but without its line layout: the rolling digits
// are drawn up to 60 times a second, and so each frame spares a fill and a copy of the whole label. A wrapped
// caption is drawn off-screen and copied.
// Without a target (a new caption or font, drawn at once with no trip through WM_PAINT), onto the label's own
// DC; a label nothing of which can be seen (hidden, rolled up out of view, placed beyond its window's edge
// like the cursor read-out) draws nothing then: it is painted when it comes into view.
void Painter::drawLabel(Widget& w, HDC target) {
    std::optional<WindowDc> own;
    if (!target) {
        if (!w.hwnd || !IsWindowVisible(w.hwnd)) return;
        own.emplace(w.hwnd);
        RECT shown{};
        if (!own->get() || GetClipBox(own->get(), &shown) == NULLREGION) return;
        target = own->get();
    }
    RECT r{};
    GetClientRect(w.hwnd, &r);
    if (oneLineOnly(w.text)) {
        const CaptionFit& fit = fittedCaption(w, target, SIZE{r.right, r.bottom});
        const ScopedSelect font(target, fit.font);
        SetBkColor(target, look_.backColour(w));
        SetTextColor(target, look_.foreColour(w));
        ExtTextOutW(target, fit.origin.x, fit.origin.y, ETO_OPAQUE | ETO_CLIPPED, &r, w.text.c_str(),
                    static_cast<UINT>(w.text.size()), nullptr);
        return;
    }
    const HDC dc = look_.backBuffer(r.right, r.bottom);
    if (!dc) return;
    FillRect(dc, &r, look_.brush(look_.backColour(w)));
    const CaptionFit& fit = fittedCaption(w, dc, SIZE{r.right, r.bottom});
    {
        const ScopedSelect font(dc, fit.font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, look_.foreColour(w));
        RECT box = fit.rect; // wrapped within the label's fixed width
        DrawTextW(dc, w.text.c_str(), static_cast<int>(w.text.size()), &box, kWrappedFormat);
    }
    BitBlt(target, 0, 0, r.right, r.bottom, dc, 0, 0, SRCCOPY);
}

void Painter::paintPanel(Widget& w) {
    const PaintDc paint(w.hwnd);
    RECT r{};
    GetClientRect(w.hwnd, &r);
    if (const HDC dc = paint.get() ? look_.backBuffer(r.right, r.bottom) : nullptr) {
        FillRect(dc, &r, look_.brush(look_.backColour(w)));
        if (w.kind == ControlKind::Picture)
            if (const HICON picture = classes_.pictureIcon())
                DrawIconEx(dc, 0, 0, picture, kPictureIconSize, kPictureIconSize, 0, nullptr, DI_NORMAL);
        BitBlt(paint.get(), 0, 0, r.right, r.bottom, dc, 0, 0, SRCCOPY);
    }
}

// Only across: the main window's height changes as it rolls up and down, its width never. The hint line
// reaches a little beyond the main window's right edge, so its text is wrapped where the window ends.
SIZE Painter::visibleSize(const Widget& w, SIZE size) const {
    const HWND root = GetAncestor(w.hwnd, GA_ROOT);
    RECT client{};
    if (!root || root == w.hwnd || !GetClientRect(root, &client)) return size;
    POINT origin{0, 0};
    MapWindowPoints(w.hwnd, root, &origin, 1);
    return SIZE{std::clamp<LONG>(client.right - origin.x, 0, size.cx), size.cy};
}

const CaptionFit& Painter::fittedCaption(Widget& w, HDC dc, SIZE size) {
    const HFONT base = w.font ? w.font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    const bool digits = w.model && w.model->design().inkInside && allDigits(w.text); // the big number
    const bool oneLine = oneLineOnly(w.text);
    std::wstring key = digits ? std::wstring(w.text.size(), L'0') : oneLine ? std::wstring() : w.text;
    CaptionFit& fit = w.fit;
    if (fit.made && fit.base == base && fit.size.cx == size.cx && fit.size.cy == size.cy && fit.key == key)
        return fit;

    fit.made = true;
    fit.base = base;
    fit.size = size;
    fit.key = std::move(key);
    fit.smaller.reset();
    fit.font = base;
    fit.origin = POINT{0, 0};
    fit.rect = RECT{0, 0, size.cx, size.cy};
    LOGFONTW lf{};
    if (!GetObjectW(base, sizeof lf, &lf)) return fit;
    LONG height = lf.lfHeight;
    const double dpi = dpi_.dotsPerInch();
    if (digits) {
        // Two pixels at 96 DPI, more above: the controls above and beside the number overlap the label's
        // edges by a rounded pixel, and smoothing may colour a pixel beyond a glyph's black box.
        const int margin = std::max(2, static_cast<int>(std::lround(dpi / 48.0)));
        const auto [fitted, origin] = fitDigits(dc, lf, w.text.size(), size, margin);
        height = fitted;
        fit.origin = origin;
    } else if (!oneLine) {
        const SIZE visible = visibleSize(w, size);
        fit.rect.right = visible.cx;
        height = fitWrapped(dc, lf, w.text, visible, static_cast<int>(std::lround(6 * dpi / 72.0)));
    }
    if (height != lf.lfHeight) {
        lf.lfHeight = height;
        fit.smaller = GdiObject<HFONT>(CreateFontIndirectW(&lf));
        if (fit.smaller.get()) fit.font = fit.smaller.get();
    }
    return fit;
}

// A form's background, and the colours of the standard controls on it (the About dialog's too).
void Painter::registerMessages(FormMessages& messages) {
    messages.on(kControlColourMessages, [this](const FormMessage& m) -> FormAnswer {
        return controlColour(reinterpret_cast<HWND>(m.lp), reinterpret_cast<HDC>(m.wp),
                             DefWindowProcW(m.w.hwnd, m.msg, m.wp, m.lp));
    });
    messages.on(WM_ERASEBKGND, std::bind_front(&Painter::eraseForm, this));
}

} // namespace kx::win32
