// The window procedures of the program's own window classes. Each message goes to the part that owns what
// it concerns; the widget it is for travels in the window's user data from WM_NCCREATE on.
#pragma once

#include "platform/win32/event_port_win32.h"
#include "platform/win32/focus_win32.h"
#include "platform/win32/frame_pacing_win32.h"
#include "platform/win32/input_win32.h"
#include "platform/win32/key_watch_win32.h"
#include "platform/win32/page_fetcher_win32.h"
#include "platform/win32/painter_win32.h"
#include "platform/win32/timers_win32.h"
#include "platform/win32/tray_win32.h"
#include "platform/win32/widget_table_win32.h"
#include "platform/win32/widgets_win32.h"
#include "platform/win32/window_classes_win32.h"

#include <windows.h>

namespace kx::win32 {

struct ProcsParts {
    WidgetTable& table;
    Painter& painter;
    FramePacing& pacing;
    Timers& timers;
    KeyWatch& keys;
    Input& input;
    Focus& focus;
    Win32Widgets& widgets;
    Win32Tray& tray;
    Win32PageFetcher& fetcher;
    EventPort& events;
};

class WindowProcs {
  public:
    explicit WindowProcs(const ProcsParts& parts);
    WindowProcs(const WindowProcs&) = delete;
    WindowProcs& operator=(const WindowProcs&) = delete;

    static WindowProcedures procedures(); // for the window classes

  private:
    using Handler = LRESULT (WindowProcs::*)(Widget& w, UINT msg, WPARAM wp, LPARAM lp);
    static LRESULT dispatch(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, Handler handler);
    static LRESULT CALLBACK formProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    static LRESULT CALLBACK labelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    static LRESULT CALLBACK panelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

    LRESULT onForm(Widget& w, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT onLabel(Widget& w, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT onPanel(Widget& w, UINT msg, WPARAM wp, LPARAM lp);
    void onPanelMouse(Widget& w, UINT msg);
    void watchMouse(const Widget& w, UINT msg);
    static LRESULT getLabelText(const Widget& w, WPARAM wp, LPARAM lp);
    void onPageLoaded(WPARAM wp, LPARAM lp);

    ProcsParts p_;
};

} // namespace kx::win32
