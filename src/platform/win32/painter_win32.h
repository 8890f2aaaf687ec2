// How the program's own windows look on screen: the forms' background, the colours of the standard
// controls, the labels' captions and the backdrop panels.
#pragma once

#include "platform/win32/dpi_win32.h"
#include "platform/win32/form_messages_win32.h"
#include "platform/win32/look_win32.h"
#include "platform/win32/widget_table_win32.h"
#include "platform/win32/window_classes_win32.h"

#include <windows.h>

namespace kx::win32 {

class Painter {
  public:
    Painter(const WidgetTable& table, Look& look, const Dpi& dpi, WindowClasses& classes)
        : table_(table), look_(look), dpi_(dpi), classes_(classes) {}
    void registerMessages(FormMessages& messages); // the forms' messages it handles

    FormAnswer eraseForm(const FormMessage& m); // WM_ERASEBKGND of a form
    // WM_CTLCOLOR*: the design's colours for a standard control; `fallback` for a window not of the program.
    LRESULT controlColour(HWND child, HDC dc, LRESULT fallback);
    // The caption whole: onto WM_PAINT's DC, or with none (a new caption or font) at once onto the label's.
    void drawLabel(Widget& w, HDC target = nullptr);
    void paintPanel(Widget& w); // WM_PAINT

  private:
    const CaptionFit& fittedCaption(Widget& w, HDC dc, SIZE size);
    SIZE visibleSize(const Widget& w, SIZE size) const; // of a control, within its top-level window

    const WidgetTable& table_;
    Look& look_;
    const Dpi& dpi_;
    WindowClasses& classes_;
};

} // namespace kx::win32
