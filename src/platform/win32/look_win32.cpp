/*
 * Makes and keeps the GDI resources the widgets are drawn with: design colours fall back to system
 * colours, brushes are cached by colour and fonts by face, size and style, with a missing face
 * replaced by the first installed candidate. One memory device context holds a bitmap that only
 * grows, shared as the off-screen surface. Everything stays until the Look is destroyed, except
 * fonts handed over by releaseFonts.
 */
#include "platform/win32/look_win32.h"

#include "platform/win32/gdi_win32.h"
#include "platform/win32/text_win32.h"
#include "platform/win32/win32_shared.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <vector>

namespace kx::win32 {
namespace {

int CALLBACK fontFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    // Returning 0 stops the enumeration at the first match; one is enough.
    return 0;
}

bool fontInstalled(const std::wstring& face) {
    // A face that does not fit lfFaceName with its terminator counts as not installed.
    if (face.empty() || face.size() >= LF_FACESIZE) return false;
    LOGFONTW lf{};
    lf.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    bool found = false;
    const WindowDc screen(nullptr);
    EnumFontFamiliesExW(screen.get(), &lf, fontFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

} // namespace

Look::~Look() {
    for (auto& [colour, b] : brushes_)
        DeleteObject(b);
    deleteFonts(fonts_);
    if (backDc_) {
        // The original bitmap goes back in first, because a bitmap still selected into a device
        // context cannot be deleted.
        SelectObject(backDc_, backOriginal_);
        DeleteDC(backDc_);
    }
    if (backBitmap_) DeleteObject(backBitmap_);
}

COLORREF Look::backColour(const Widget& w) const {
    const Colour c = w.model->design().back;
    if (c != kDefaultColour) return static_cast<COLORREF>(c); // &H00BBGGRR is a COLORREF
    return GetSysColor(w.kind == ControlKind::TextBox ? COLOR_WINDOW : COLOR_BTNFACE);
}

COLORREF Look::foreColour(const Widget& w) const {
    const Colour c = w.model->design().fore;
    if (c != kDefaultColour) return static_cast<COLORREF>(c);
    return GetSysColor(w.kind == ControlKind::TextBox ? COLOR_WINDOWTEXT : COLOR_BTNTEXT);
}

HBRUSH Look::brush(COLORREF colour) {
    auto& b = brushes_[colour];
    if (!b) b = CreateSolidBrush(colour);
    return b;
}

std::wstring Look::resolveFace(const std::string& face) {
    const auto cached = faces_.find(face);
    if (cached != faces_.end()) return cached->second;
    // 宋体 and 黑体 are on every Chinese Windows; elsewhere (Wine, a Windows without them) use an installed
    // CJK face.
    std::vector<std::wstring> candidates{widen(face)};
    // The face itself is tried first, so the English name and the fallbacks apply only where it is
    // not installed.
    if (face == "宋体") candidates.emplace_back(L"SimSun");
    if (face == "黑体") candidates.emplace_back(L"SimHei");
    for (const wchar_t* f : {L"Microsoft YaHei", L"WenQuanYi Micro Hei", L"WenQuanYi Zen Hei",
                             L"Noto Sans CJK SC", L"Noto Sans SC", L"SimSun"})
        candidates.emplace_back(f);
    // When no candidate is installed, the requested face is kept and GDI picks its own substitute.
    std::wstring chosen = candidates.front();
    for (const auto& c : candidates)
        if (fontInstalled(c)) {
            chosen = c;
            break;
        }
    faces_[face] = chosen;
    return chosen;
}

HFONT Look::fontFor(const Font& requested) {
    const Font& font = requested.face.empty() ? kDefaultFont : requested;
    // DPI is not in the key, so a DPI change needs releaseFonts to drop the old sizes.
    const std::string key = font.face + "|" + std::to_string(font.points) + "|" + (font.bold ? "b" : "") +
                            (font.underline ? "u" : "");
    auto& f = fonts_[key];
    if (!f) {
        LOGFONTW lf{};
        // A negative height asks for the character height in pixels: 9 points at 96 dpi gives 9 *
        // 96 / 72 = 12, so -12.
        lf.lfHeight = -static_cast<LONG>(std::lround(font.points * dpi_.dotsPerInch() / 72.0));
        lf.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
        lf.lfUnderline = font.underline ? TRUE : FALSE;
        lf.lfCharSet = GB2312_CHARSET;
        lf.lfOutPrecision = OUT_TT_PRECIS;
        lf.lfQuality = DEFAULT_QUALITY;
        const std::wstring face = resolveFace(font.face);
        wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
        f = CreateFontIndirectW(&lf);
    }
    return f;
}

Look::Fonts Look::releaseFonts() {
    Fonts old = std::move(fonts_);
    fonts_.clear();
    return old;
}

void Look::deleteFonts(const Fonts& fonts) {
    for (const auto& [key, font] : fonts)
        DeleteObject(font);
}

HDC Look::backBuffer(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (!backDc_) {
        // The memory DC starts with a 1x1 monochrome bitmap, remembered here to be put back on
        // destruction.
        backDc_ = CreateCompatibleDC(nullptr);
        if (!backDc_) return nullptr;
        backOriginal_ = GetCurrentObject(backDc_, OBJ_BITMAP);
    }
    if (width > backWidth_ || height > backHeight_) {
        // Each side grows separately: 200x50 and then 100x80 leave a 200x80 surface.
        const int cx = std::max(width, backWidth_), cy = std::max(height, backHeight_);
        const WindowDc screen(nullptr);
        // Compatible with the screen, not with the memory DC, whose own bitmap is monochrome.
        HBITMAP bigger = CreateCompatibleBitmap(screen.get(), cx, cy);
        // On failure the old, smaller bitmap stays selected and the size is unchanged.
        if (!bigger) return nullptr;
        SelectObject(backDc_, bigger);
        if (backBitmap_) DeleteObject(backBitmap_);
        backBitmap_ = bigger;
        backWidth_ = cx;
        backHeight_ = cy;
    }
    return backDc_;
}

} // namespace kx::win32
