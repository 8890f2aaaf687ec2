// The real windows behind the control model: forms and controls made from their designs, every change of
// the model passed on at once, their stacking, translucency and timers, and a new layout when the DPI
// changes.
#pragma once

#include "platform/platform.h"
#include "platform/win32/dpi_win32.h"
#include "platform/win32/focus_win32.h"
#include "platform/win32/frame_pacing_win32.h"
#include "platform/win32/look_win32.h"
#include "platform/win32/page_fetcher_win32.h"
#include "platform/win32/timers_win32.h"
#include "platform/win32/widget_table_win32.h"
#include "platform/win32/window_classes_win32.h"

#include <windows.h>

#include <optional>

#include <cstdint>

namespace kx::win32 {

struct WidgetsParts {
    WidgetTable& table;
    Dpi& dpi;
    Look& look;
    WindowClasses& classes;
    Timers& timers;
    Focus& focus;
    FramePacing& pacing;       // draws a label's new caption
    Win32PageFetcher& fetcher; // its result is posted to the main window
};

class Win32Widgets final : public Widgets {
  public:
    explicit Win32Widgets(const WidgetsParts& parts) : p_(parts) {}

    void createForm(FormModel& form) override;
    void destroyForm(FormModel& form) override;
    void controlChanged(const Control& control, ControlProperty property) override;
    void showForm(FormModel& form, std::optional<CursorPos> onMonitorOf) override;
    WindowHandle mainWindow() override;
    void makeTopmost() override;
    bool setTranslucency(WindowHandle window, std::uint8_t alpha) override;
    void useDpi(int dpi) override;

    bool laidOutFor(int dpi) const { return p_.dpi.dotsPerInch() == dpi; }
    // The main window's rectangle on the desktop when it is not where the program put it (Windows or another
    // program moved or sized it); nothing when it is, or when it is not shown.
    std::optional<PixelRect> movedFromOutside(const Widget& form) const;

  private:
    void createFormWindow(Widget& form);
    void createControls(FormModel& form, const Widget& fw);
    void createControl(Widget& w, HWND parent);
    void applyGeometry(Widget& w, bool keepPlace = false);
    void applyFont(Widget& w);
    void restack(HWND parent, ControlId form);
    void centreOnMonitor(HWND dialog, std::optional<CursorPos> onMonitorOf);
    void relayoutAll();

    WidgetsParts p_;
    struct {
        HWND hwnd = nullptr;
        std::uint8_t alpha = 0;
    } layered_; // the window whose translucency was set last, with its alpha
};

} // namespace kx::win32
