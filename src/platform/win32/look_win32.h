// The GDI objects the widgets are drawn with: colours of the design, brushes, fonts (with a stand-in face
// where a design face is missing) and one off-screen drawing surface. Each is made on first use and kept.
#pragma once

#include "platform/controls.h"
#include "platform/win32/dpi_win32.h"
#include "platform/win32/widget_table_win32.h"

#include <windows.h>

#include <map>
#include <string>

namespace kx::win32 {

class Look {
  public:
    explicit Look(const Dpi& dpi) : dpi_(dpi) {}
    ~Look();
    Look(const Look&) = delete;
    Look& operator=(const Look&) = delete;

    COLORREF backColour(const Widget& w) const;
    COLORREF foreColour(const Widget& w) const;
    HBRUSH brush(COLORREF colour);
    HFONT fontFor(const Font& font); // at the current DPI

    // The fonts made so far, handed over: the next fontFor makes new ones (the DPI changed). The caller
    // deletes them with deleteFonts once no widget uses them any more.
    using Fonts = std::map<std::string, HFONT>;
    Fonts releaseFonts();
    static void deleteFonts(const Fonts& fonts);

    // The off-screen surface, at least this large; null when it cannot be made.
    HDC backBuffer(int width, int height);

  private:
    std::wstring resolveFace(const std::string& face);

    const Dpi& dpi_;
    std::map<COLORREF, HBRUSH> brushes_;
    Fonts fonts_;
    std::map<std::string, std::wstring> faces_;
    // Off-screen drawing surface shared by the labels and panels, grown to the largest one drawn so far.
    HDC backDc_ = nullptr;
    HBITMAP backBitmap_ = nullptr;
    HGDIOBJ backOriginal_ = nullptr;
    int backWidth_ = 0, backHeight_ = 0;
};

} // namespace kx::win32
