// The Windows backend: every platform interface on the real Win32 API (wide functions throughout).
// One object lives in wWinMain beside the program; the windows it creates carry a pointer back to it in
// their user data, and it reports what happens on them to the program's event sink, in the program's own
// terms (control ids, twips, tray and timer events). It knows no control by name: what a control is
// and what an event on it means is the program's business.
#pragma once

#include "core/controls.h"
#include "platform/platform.h"
#include "platform/random_generator.h"
#include "platform/win32/caption_fit_win32.h"
#include "platform/win32/page_fetcher_win32.h"

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kx::win32 {

constexpr double kTwipsPerInch = 1440;

// Private messages of the main window.
constexpr UINT kTrayCallbackMessage = WM_APP + 1;
constexpr UINT kPageLoadedMessage = WM_APP + 2;

// Window classes; tests tell the main window from message boxes (both titled "Kestrix") by its class.
inline constexpr wchar_t kMainWindowClass[] = L"KestrixPanel";
inline constexpr wchar_t kMainWindowTitle[] = L"Kestrix";

class Win32Platform;

// One real window behind a control of the model (the form itself included).
struct Widget {
    Win32Platform* owner = nullptr;
    const Control* model = nullptr;
    ControlId id{};
    ControlKind kind{};
    ControlId form{}; // the form it belongs to
    HWND hwnd = nullptr;
    HFONT font = nullptr;
    bool pressed = false;        // the left button went down on this label: a click may be under way
    long long drawnFrame = -1;   // the display refresh in which its caption was last drawn
    bool captionPending = false; // its caption changed during a fast tick and waits for the next refresh
    // The caption of a label. A label answers WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH from here, so that
    // a changing caption (the rolling digits, the clock) costs no round trip to the window manager.
    std::wstring text;
    CaptionFit fit; // how a label draws its caption, kept until the font, the size or the caption changes
};

class Win32Platform final : public Clock,
                            public Desktop,
                            public Widgets,
                            public Dialogs,
                            public Files,
                            public Shell,
                            public Registry,
                            public Tray {
  public:
    explicit Win32Platform(HINSTANCE instance);
    ~Win32Platform() override;
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    Platform& platform() { return platform_; }
    void attach(EventSink& sink) { sink_ = &sink; }
    void report(Event event); // to the program, if it listens yet

    // The message loop's share: Tab between controls in tab order, dialog keys in the About dialog.
    bool preTranslate(MSG& msg);
    int runMessageLoop();

    // Clock
    LocalTime now() override;
    // Desktop
    CursorPos cursorPos() override;
    WindowHandle foregroundWindow() override;
    void setForegroundWindow(WindowHandle window) override;
    bool keyDown(VirtualKey key) override;
    void releaseCapture() override;
    bool topLevelWindowTitled(std::string_view title) override;
    double screenWidthTwips() override;
    double twipsPerPixelX() override;
    double twipsPerPixelY() override;
    // Widgets
    void createForm(FormModel& form) override;
    void destroyForm(FormModel& form) override;
    void controlChanged(const Control& control, ControlProperty property) override;
    void timerChanged(const TimerControl& timer) override;
    void showForm(FormModel& form) override;
    WindowHandle mainWindow() override;
    void makeTopmost() override;
    bool setTranslucency(WindowHandle window, std::uint8_t alpha) override;
    // Dialogs
    int messageBox(std::string_view text, MessageButtons buttons, MessageIcon icon) override;
    // Files
    bool plainFileExists(std::string_view path) override;
    std::optional<std::string> readText(std::string_view path, std::size_t maxBytes) override;
    bool fileExists(std::string_view path) override;
    bool folderExists(std::string_view path) override;
    bool writeTextFlushed(std::string_view path, std::string_view text) override;
    bool replaceFile(std::string_view from, std::string_view to) override;
    bool deleteFile(std::string_view path) override;
    bool setFolderNormal(std::string_view path) override;
    bool setFolderHidden(std::string_view path) override;
    bool createFolder(std::string_view path) override;
    bool removeEmptyFolder(std::string_view path) override;
    // Shell
    std::int32_t driveType(std::string_view root) override;
    std::string profileFolder() override;
    std::string programFolder() override;
    bool anotherInstanceRunning() override;
    bool startProgram(std::string_view path) override;
    void runCommandLine(std::string_view commandLine) override;
    [[noreturn]] void endProcess() override;
    // Registry
    std::uintptr_t openKey(RegistryRoot root, std::string_view keyName) override;
    std::optional<RegistryValue> queryValue(std::uintptr_t key, std::string_view valueName) override;
    void closeKey(std::uintptr_t key) override;
    // Tray
    bool addIcon(std::string_view tip) override;
    bool deleteIcon() override;
    TrayMenuChoice popupMenu() override;

    // Window procedures (static trampolines find the platform through the window's user data).
    using MessageHandler = LRESULT (Win32Platform::*)(Widget& w, UINT msg, WPARAM wp, LPARAM lp);
    static LRESULT dispatch(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, MessageHandler handler);
    static LRESULT CALLBACK formProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    static LRESULT CALLBACK labelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    static LRESULT CALLBACK panelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    static LRESULT CALLBACK helperProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

  private:
    // widgets
    void registerClasses();
    HICON programIcon(int size) const;
    HICON pictureIcon();
    Widget* widget(ControlId id) const;
    Widget* widgetOf(HWND hwnd) const;
    HWND hwndOf(ControlId id) const;
    HWND formHwnd(ControlKind kind) const; // the form of that kind, if it exists
    HWND mainHwnd() const { return formHwnd(ControlKind::Form); }
    HWND dialogHwnd() const { return formHwnd(ControlKind::DialogForm); }
    void createControl(Widget& w, HWND parent);
    RECT pixelRect(const Control& c) const; // a control's place in pixels, in its parent's client area
    void applyGeometry(Widget& w);
    void applyFont(Widget& w);
    void restack(HWND parent, ControlId form);
    void startTimer(TimerId id, unsigned interval);
    void stopTimer(TimerId id);
    void refreshDpi();
    void relayoutAll();
    bool moveFocusByTab(HWND from, bool backwards);
    HWND firstInTabOrder(ControlId form) const;
    COLORREF backColour(const Widget& w) const;
    COLORREF foreColour(const Widget& w) const;
    HBRUSH brush(COLORREF colour);
    HFONT fontFor(const Font& font);
    std::wstring resolveFace(const std::string& face);
    double twipsPerPixel() const { return kTwipsPerInch / dpi_; } // the one conversion, both ways
    int toPixels(double twips) const;
    void bringToFront(HWND hwnd);
    LRESULT onFormMessage(Widget& w, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT onLabelMessage(Widget& w, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT onPanelMessage(Widget& w, UINT msg, WPARAM wp, LPARAM lp);
    void onCommand(Widget& form, WPARAM wp, LPARAM lp);
    Widget* dialogButton(ControlId form, bool cancel) const;
    LRESULT onControlColour(HWND child, HDC dc, LRESULT fallback);
    const CaptionFit& fittedCaption(Widget& w, HDC dc, SIZE size);
    SIZE visibleSize(const Widget& w, SIZE size) const; // of a control, within its top-level window
    void paintLabel(Widget& w);
    void drawLabel(Widget& w, HDC target);
    void redrawLabelNow(Widget& w);
    HDC backBuffer(int width, int height);
    void paintPanel(Widget& w);
    void mouseEvent(Widget& w, UINT msg, LPARAM lp);
    HWND helperWindow(); // the hidden owner of the forms and of the tray menu (Form2)
    void initComOnce();  // COM for ShellExecuteEx, on first use
    // frame_pacing_win32.cpp: during a fast timer's tick a label is drawn at most once per refresh.
    int refreshRate();
    bool pacesCaptions(TimerId id);
    long long currentFrame();
    bool deferCaptionDraw(Widget& w);   // true: the new caption waits for the next refresh
    void drawPendingCaptions(bool now); // captions that waited: drawn at a new refresh, or now

    HINSTANCE instance_;
    Platform platform_;
    RandomGenerator random_;
    Win32PageFetcher fetcher_;
    EventSink* sink_ = nullptr;

    std::map<ControlId, std::unique_ptr<Widget>> widgets_;
    std::vector<std::unique_ptr<Widget>>
        retired_; // widgets of a destroyed form; a handler may still be on the stack
    std::map<int, bool> timersRunning_;
    std::map<ControlId, HWND> lastFocus_; // per form: the control that had the focus when it was deactivated
    std::map<COLORREF, HBRUSH> brushes_;
    std::map<std::string, HFONT> fonts_;
    std::map<std::string, std::wstring> faces_;
    HICON iconLarge_ = nullptr, iconSmall_ = nullptr, iconPicture_ = nullptr;
    HWND helper_ = nullptr;
    // Off-screen drawing surface shared by the labels and panels, grown to the largest one drawn so far.
    HDC backDc_ = nullptr;
    HBITMAP backBitmap_ = nullptr;
    HGDIOBJ backOriginal_ = nullptr;
    int backWidth_ = 0, backHeight_ = 0;
    // Titles of the top-level windows, read once per timer tick (both eject titles are looked up in one
    // tick).
    std::vector<std::wstring> topLevelTitles_;
    unsigned titlesTick_ = 0;
    unsigned tick_ = 1;    // counts the timer ticks handled
    bool ticking_ = false; // a timer's handler is running
    struct {
        HWND hwnd = nullptr;
        std::uint8_t alpha = 0;
    } layered_; // the window whose translucency was set last, with its alpha
    HMENU trayMenu_ = nullptr;
    UINT taskbarCreated_ = 0;
    bool trayAdded_ = false;
    std::wstring trayTip_;
    int applying_ = 0; // > 0 while the program itself changes a widget (no echo back to the logic)
    double dpi_ = 96;
    HANDLE instanceMutex_ = nullptr;
    bool instanceChecked_ = false, otherInstance_ = false;
    bool comInitialised_ = false;
    int refreshHz_ = 0;                      // of the panel's monitor; 0: read it again before the next use
    std::map<int, unsigned> timerIntervals_; // of the timers started so far, by id
    bool captionsPending_ = false;           // some label's caption waits for the next refresh
    bool pacedTick_ = false;                 // the innermost timer handler running is a fast timer's
};

} // namespace kx::win32
