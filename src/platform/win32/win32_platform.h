// The Windows backend: every platform interface on the real Win32 API (wide functions throughout).
// One object lives in wWinMain beside the Form1 record; the windows it creates carry a pointer back to
// it in their user data, and it hands what happens on them to the logic through core/events.h.
#pragma once

#include "core/controls.h"
#include "platform/platform.h"
#include "platform/random_generator.h"
#include "platform/win32/page_fetcher_win32.h"

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kx {
struct Form1;
}

namespace kx::win32 {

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
    ControlId form{}; // Form1 or frmAbout
    HWND hwnd = nullptr;
    HFONT font = nullptr;
    bool pressed = false; // a click on a link label is under way
    // The caption of a label. A label answers WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH from here, so that
    // a changing caption (the rolling digits, the clock) costs no round trip to the window manager.
    std::wstring text;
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
    void attach(Form1& form) { form1_ = &form; }

    // The message loop's share: Tab between controls in tab order, dialog keys in the About dialog.
    bool preTranslate(MSG& msg);
    int runMessageLoop();

    // Clock
    LocalTime now() override;
    // Desktop
    CursorPos cursorPos() override;
    WindowHandle foregroundWindow() override;
    void setForegroundWindow(WindowHandle window) override;
    std::int16_t asyncKeyState(VirtualKey key) override;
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
    // Shell
    std::int32_t driveType(std::string_view root) override;
    std::string profileFolder() override;
    std::string programFolder() override;
    bool anotherInstanceRunning() override;
    bool startProgram(std::string_view path) override;
    void runCommandLine(std::string_view commandLine) override;
    [[noreturn]] void endProcess() override;
    // Registry
    std::uintptr_t openKey(std::uint32_t root, std::string_view keyName, std::uint32_t access) override;
    std::optional<RegistryValue> queryValue(std::uintptr_t key, std::string_view valueName,
                                            std::size_t bufferBytes) override;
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
    HWND mainHwnd() const { return hwndOf(ControlId::Form1); }
    HWND aboutHwnd() const { return hwndOf(ControlId::frmAbout); }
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
    int toPixelsX(double twips) const;
    int toPixelsY(double twips) const;
    LRESULT onFormMessage(Widget& w, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT onLabelMessage(Widget& w, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT onPanelMessage(Widget& w, UINT msg, WPARAM wp, LPARAM lp);
    void onCommand(Widget& form, WPARAM wp, LPARAM lp);
    LRESULT onControlColour(HWND child, HDC dc, LRESULT fallback);
    void paintLabel(Widget& w);
    void drawLabel(Widget& w, HDC target);
    void redrawLabelNow(Widget& w);
    HDC backBuffer(int width, int height);
    void paintPanel(Widget& w);
    void mouseEvent(Widget& w, UINT msg, LPARAM lp);
    HWND helperWindow(); // the hidden owner of the forms and of the tray menu (Form2)
    void initComOnce();  // COM for ShellExecuteEx, on first use
    // frame_pacing_win32.cpp: the big number is drawn at most once per refresh while the digits roll.
    long long currentFrame();
    bool deferCaptionDraw(const Widget& w); // true: Label3's new caption waits for the next refresh
    void drawPendingBigNumber(bool now);    // a caption that waited: drawn at a new refresh, or now

    HINSTANCE instance_;
    Platform platform_;
    RandomGenerator random_;
    Win32PageFetcher fetcher_;
    Form1* form1_ = nullptr;

    std::map<ControlId, std::unique_ptr<Widget>> widgets_;
    std::vector<std::unique_ptr<Widget>>
        retired_; // widgets of a destroyed form; a handler may still be on the stack
    std::map<int, bool> timersRunning_;
    std::map<ControlId, HWND> lastFocus_; // per form: the control that had the focus when it was deactivated
    std::map<COLORREF, HBRUSH> brushes_;
    std::map<std::string, HFONT> fonts_;
    std::map<std::string, std::wstring> faces_;
    HFONT defaultFont_ = nullptr;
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
    int refreshHz_ = 0;             // of the panel's monitor; 0: read it again before the next use
    long long bigNumberFrame_ = -1; // the refresh in which Label3 was last drawn for a new caption
    bool bigNumberPending_ = false; // Label3's caption changed and waits to be drawn
    bool rollingTick_ = false;      // the innermost timer handler running is the rolling timer's
};

} // namespace kx::win32
