// The window procedures of the program's own window classes. A form's message goes to the parts that
// registered it (form_messages_win32.h); a label's and a panel's to the part that owns what it concerns. The
// widget a message is for travels in the window's user data from WM_NCCREATE on.
#pragma once

#include "platform/win32/form_messages_win32.h"
#include "platform/win32/frame_pacing_win32.h"
#include "platform/win32/input_win32.h"
#include "platform/win32/painter_win32.h"
#include "platform/win32/timers_win32.h"
#include "platform/win32/widget_table_win32.h"
#include "platform/win32/window_classes_win32.h"

#include <windows.h>

namespace kx::win32 {

struct ProcsParts {
    WidgetTable& table;
    const FormMessages& formMessages;
    Painter& painter;
    FramePacing& pacing;
    Timers& timers;
    Input& input;
};

class WindowProcs {
  public:
    explicit WindowProcs(const ProcsParts& parts);
    WindowProcs(const WindowProcs&) = delete;
    WindowProcs& operator=(const WindowProcs&) = delete;

    static WindowProcedures procedures(); // for the window classes

  private:
    static Widget* liveWidget(HWND hwnd, UINT msg, LPARAM lp);
    static LRESULT CALLBACK formProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    static LRESULT CALLBACK labelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    static LRESULT CALLBACK panelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

    void onPanelMouse(Widget& w, UINT msg);
    static LRESULT getLabelText(const Widget& w, WPARAM wp, LPARAM lp);

    ProcsParts p_;
};

} // namespace kx::win32
