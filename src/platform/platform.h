// The narrow interfaces through which the program's logic reaches the operating system.
// The logic never includes a platform header; it sees only these types. Two backends implement
// them: win32/ (the product) and sim/ (tests, with virtual time and a virtual desktop).
#pragma once

#include "platform/control_ids.h"
#include "platform/registry_value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

class Control;
class TimerControl;
struct FormModel;

// A top-level window as the logic sees it: an opaque 32-bit number, 0 for none.
using WindowHandle = std::uint32_t;

enum class ControlProperty { Text, Enabled, Visible, Value, SelStart, Geometry };

// The date and time of day on the local clock.
struct LocalTime {
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int year = 0, month = 0, day = 0; // month and day from 1
    double secondsSinceMidnight() const {
        return hour * 3600.0 + minute * 60.0 + second + millisecond / 1000.0;
    }
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalTime now() = 0;
};

// A uniform pseudo-random source. reseed() stirs a value into the running state; it never restarts
// the sequence, so the same value twice in a row does not make the source repeat itself.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual void reseed(double timeOfDay) = 0;
    virtual double next() = 0; // 0 <= r < 1, full double resolution
};

struct CursorPos {
    std::int32_t x = 0, y = 0;
};

// A key the program asks about, by its own name; the backends find the key's code in platform/key_table.h.
enum class VirtualKey : int { PageUp, PageDown, Space };

// A key pressed with modifiers held, as a system-wide hotkey is named (Ctrl+Alt+Space).
struct KeyCombination {
    VirtualKey key;
    bool ctrl = false, alt = false, shift = false;
    bool operator==(const KeyCombination&) const = default;
};

// Which of the program's keys are held down, as one change of them left them. The backends set only the keys
// of the key table (platform/key_table.h), so a value that names no key is never held.
class KeysHeld {
  public:
    constexpr void set(VirtualKey key, bool down) {
        if (!named(key)) return;
        const std::uint32_t bit = 1u << static_cast<int>(key);
        bits_ = down ? (bits_ | bit) : (bits_ & ~bit);
    }
    constexpr bool down(VirtualKey key) const {
        return named(key) && (bits_ & (1u << static_cast<int>(key))) != 0;
    }
    bool operator==(const KeysHeld&) const = default;

  private:
    static constexpr bool named(VirtualKey key) {
        return static_cast<int>(key) >= 0 && static_cast<int>(key) < 32;
    }
    std::uint32_t bits_ = 0;
};

// A rectangle on the desktop in pixels; right and bottom lie just outside it.
struct PixelRect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    std::int32_t width() const { return right - left; }
    std::int32_t height() const { return bottom - top; }
    bool contains(double x, double y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const PixelRect&) const = default;
};

// One monitor of the desktop as the system reports it. Coordinates are pixels of the whole desktop, whose
// origin is the primary monitor's top-left corner; other monitors may lie left of or above it.
struct Monitor {
    PixelRect rect;
    PixelRect workArea; // the rectangle less the taskbar and docked bars
    int dpi = 96;       // its own scale: 96 is 100 %, 144 is 150 %
    bool primary = false;
    std::string deviceName; // "\\.\DISPLAY2": stays with the monitor while it is plugged in
    bool operator==(const Monitor&) const = default;
};

// The desktop around the program: cursor, keyboard, other windows, screen metrics.
class Desktop {
  public:
    virtual ~Desktop() = default;
    virtual CursorPos cursorPos() = 0;
    virtual WindowHandle foregroundWindow() = 0;
    virtual void setForegroundWindow(WindowHandle window) = 0; // 0 or a stale handle: no effect
    // Holds a key combination for the program, under an id of its choosing: from then on each press of it,
    // whichever window has the focus, is reported as a Hotkey event with that id and reaches no other
    // window; the focus stays where it is. False when the system refuses (another program holds it).
    virtual bool holdHotkey(int id, KeyCombination keys) = 0;
    virtual void releaseHotkey(int id) = 0; // not held: nothing happens
    virtual bool holdsHotkey(int id) = 0;
    virtual void releaseCapture() = 0;
    virtual bool topLevelWindowTitled(std::string_view title) = 0; // whole-title match, any class
    // Every monitor now attached, in the system's order (the primary is not always first).
    virtual std::vector<Monitor> monitors() = 0;
    // Twips per pixel at the scale the program's windows use now (set with Widgets::useDpi).
    virtual double twipsPerPixelX() = 0;
    virtual double twipsPerPixelY() = 0;
};

// The real widgets behind the control model. Every change of a model property is passed on at once.
class Widgets {
  public:
    virtual ~Widgets() = default;
    virtual void createForm(FormModel& form) = 0;  // builds the window and all its controls
    virtual void destroyForm(FormModel& form) = 0; // removes them again (unload)
    virtual void controlChanged(const Control& control, ControlProperty property) = 0;
    // Visible; activated only when it was hidden. A dialog opens centred on the monitor of `onMonitorOf`, a
    // point of the desktop; none: on the panel's monitor.
    virtual void showForm(FormModel& form, std::optional<CursorPos> onMonitorOf) = 0;
    virtual WindowHandle mainWindow() = 0;
    virtual void makeTopmost() = 0;
    virtual bool setTranslucency(WindowHandle window, std::uint8_t alpha) = 0;
    // The scale of the program's windows: fonts and sizes are laid out anew at this DPI, and twips convert
    // at 1440 per inch of it. The main window keeps its place in pixels until the program moves it.
    virtual void useDpi(int dpi) = 0;
};

// The real timers behind the form's timers (TimerControl), told of each switch: switched on, a timer ticks as
// its wake asks (TimerWake) until it is switched off.
class TimerSwitch {
  public:
    virtual ~TimerSwitch() = default;
    virtual void startTimer(const TimerControl& timer) = 0;
    virtual void stopTimer(TimerId id) = 0;
};

// The program's title: the caption of its message boxes and of its main window.
constexpr std::string_view kAppTitle = "Kestrix";

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Exclamation };
// The button that closed a box. A Yes/No box that could not be shown answers No.
enum class MessageAnswer { Ok, Yes, No };

// Modal message boxes, always captioned with the application title. Timers keep ticking while one is open.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // The box opens centred on the monitor of `onMonitorOf`, a point of the desktop; none: on the monitor of
    // the window it belongs to (the panel, or the active dialog).
    virtual MessageAnswer messageBox(std::string_view text, MessageButtons buttons, MessageIcon icon,
                                     std::optional<CursorPos> onMonitorOf) = 0;
};

// When a file was last written and how large it is: a file changed since it was read has another stamp (an
// editor that saves it in place writes it anew).
struct FileStamp {
    std::uint64_t lastWrite = 0; // in the file system's own units; only compared
    std::uint64_t size = 0;      // bytes
    bool operator==(const FileStamp&) const = default;
};

// Files and folders with Windows path semantics (backslashes, case-insensitive names, drive letters;
// a path starting with a backslash is on the current drive). Text is UTF-8 in the program and
// stored in code page 936 on disk.
class Files {
  public:
    virtual ~Files() = default;
    virtual bool plainFileExists(std::string_view path) = 0; // hidden or system files count as absent
    virtual bool fileExists(std::string_view path) = 0;      // any file, hidden too; a folder is not a file
    virtual bool folderExists(std::string_view path) = 0;
    // The file's last write and size, hidden files too; nothing when there is no file (a folder is none).
    virtual std::optional<FileStamp> fileStamp(std::string_view path) = 0;
    // The whole file as text, or nothing when it is missing, unreadable or larger than maxBytes.
    virtual std::optional<std::string> readText(std::string_view path, std::size_t maxBytes) = 0;
    // The same, as the bytes on the disk, unconverted.
    virtual std::optional<std::string> readBytes(std::string_view path, std::size_t maxBytes) = 0;
    // Bytes in the code page of the store files (936) as the program's text.
    virtual std::string fromStoreCodePage(std::string_view bytes) = 0;
    // Creates or overwrites the file and flushes it to the disk; false when any of that failed.
    virtual bool writeTextFlushed(std::string_view path, std::string_view text) = 0;
    // The same with the bytes as they are (no code page): a file that starts with the UTF-8 mark.
    virtual bool writeBytesFlushed(std::string_view path, std::string_view bytes) = 0;
    // Appends the bytes as they are (no code page) to the end of the file, made when it is missing, and
    // flushes it to the disk; false when any of that failed (a part may have landed).
    virtual bool appendBytesFlushed(std::string_view path, std::string_view bytes) = 0;
    // Moves `from` over `to` in one step, flushed to the disk: afterwards `to` holds its old or its new
    // content, never a part. False when the move did not happen.
    virtual bool replaceFile(std::string_view from, std::string_view to) = 0;
    virtual bool deleteFile(std::string_view path) = 0; // false when a file is still there
    virtual bool setFolderNormal(std::string_view path) = 0;
    virtual bool setFolderHidden(std::string_view path) = 0;
    // One level; the parent must exist. False when it was not made, also when a folder or file of that name
    // (in any case) is there already: never a folder taken over.
    virtual bool createFolder(std::string_view path) = 0;
    virtual bool removeEmptyFolder(std::string_view path) = 0; // false when the folder is still there
    // Renames or moves a folder with all it holds in one step (a name that differs only in case too); false
    // when it did not happen (`to` is there already, something inside is open). Afterwards the folder is
    // whole under one of its two names.
    virtual bool moveFolder(std::string_view from, std::string_view to) = 0;
    // The names of the folders directly inside `path`, spelt as on the disk (hidden ones too; never "." or
    // ".."), in no particular order; empty when there are none or the folder cannot be read.
    virtual std::vector<std::string> subfolders(std::string_view path) = 0;
};

// What a drive is; the numbers are those the state record has always kept.
enum class DriveType : std::int32_t {
    Unknown = 0,
    NoRootDir = 1,
    Removable = 2,
    Fixed = 3,
    Remote = 4,
    CdRom = 5,
    RamDisk = 6
};

class Shell {
  public:
    virtual ~Shell() = default;
    virtual DriveType driveType(std::string_view root) = 0; // of "d:"
    virtual std::string profileFolder() = 0;                // without trailing backslash; "" if unknown
    virtual std::string programFolder() = 0;                // without trailing backslash
    virtual std::string programPath() = 0;                  // this program's file, its full path
    virtual std::string tempFolder() = 0; // the user's folder of temporary files, long names, no backslash
    virtual bool anotherInstanceRunning() = 0;
    virtual bool startProgram(std::string_view path) = 0; // normal window with the focus
    // A file or folder opened as a double click in Explorer opens it: with the program Windows associates
    // with it (a folder in Explorer). False when it is not there or nothing could open it.
    virtual bool openWithDefaultProgram(std::string_view path) = 0;
    // Moves a folder with all it holds to the Recycle Bin, from where the user can restore it; false when it
    // is still there. Never deletes it outright: where there is no Recycle Bin (a USB stick, a network
    // drive) it refuses.
    virtual bool moveToRecycleBin(std::string_view folder) = 0;
    virtual void runCommandLine(std::string_view commandLine) = 0; // result ignored
    [[noreturn]] virtual void endProcess() = 0;
};

// HKEY_LOCAL_MACHINE (the machine's, read only for a standard user) and HKEY_CURRENT_USER (the user's own).
enum class RegistryRoot { LocalMachine, CurrentUser };
// An open key, as the registry hands it out; None: the key could not be opened.
enum class RegistryKey : std::uintptr_t { None = 0 };

// The registry. A key is opened with read rights alone, which every standard user has; the writes go to the
// current user's keys only, which are the user's own.
class Registry {
  public:
    virtual ~Registry() = default;
    virtual RegistryKey openKey(RegistryRoot root, std::string_view keyName) = 0;
    // The value, or nothing when it is missing or longer than kRegistryValueMaxBytes.
    virtual std::optional<RegistryValue> queryValue(RegistryKey key, std::string_view valueName) = 0;
    virtual void closeKey(RegistryKey key) = 0; // None: nothing to close
    // A text value (REG_SZ) of a key of the current user's, the key made when it is missing; false when it
    // was not written.
    virtual bool setUserText(std::string_view keyName, std::string_view valueName, std::string_view text) = 0;
    // The value removed from a key of the current user's; true when it is not there afterwards (also when it
    // never was).
    virtual bool deleteUserValue(std::string_view keyName, std::string_view valueName) = 0;
};

struct TrayMenuItem {
    // The name of the row that handles a pick of this item: the caption of its fixed item, or of the item
    // whose submenu lists it among others (the classes); empty: an item that opens a submenu only.
    std::string_view row;
    std::string text;
    bool checked = false;                // a tick before the text: a setting that is on
    bool enabled = true;                 // false: shown greyed, and it cannot be chosen (nor opened)
    std::vector<TrayMenuItem> submenu{}; // not empty: the item opens these and is not chosen itself
    int tag = 0;                         // tells apart items of one row (which class)
};

// What the teacher chose in the tray menu: the item's row and tag; no row: nothing was chosen.
struct TrayPick {
    TrayPick(std::string_view row = {}, int tag = 0) : row(row), tag(tag) {}
    std::string_view row;
    int tag;
    bool chosen() const { return !row.empty(); }
    bool operator==(const TrayPick&) const = default;
};

class Tray {
  public:
    virtual ~Tray() = default;
    virtual bool addIcon(std::string_view tip) = 0; // tip: title, CR LF, hint
    virtual bool deleteIcon() = 0;
    // Opens the tray menu with these items, top to bottom, at the cursor, and returns once it has closed:
    // the row and tag of the enabled item chosen (in a submenu too), else no pick.
    // With the program's window in the foreground (the caller's business) the menu closes when the user
    // clicks anywhere else.
    virtual TrayPick popupMenu(const std::vector<TrayMenuItem>& items) = 0;
};

// Loads a web page without showing anything; the body arrives later as an event on the GUI thread.
class PageFetcher {
  public:
    virtual ~PageFetcher() = default;
    virtual void startFetch(std::string_view url, std::size_t maxBytes, unsigned timeoutMs) = 0;
    virtual void cancel() = 0;
};

// What the mouse did on the tray icon.
enum class TrayMouse {
    Move,
    LeftDown,
    LeftUp,
    LeftDouble,
    RightDown,
    RightUp,
    RightDouble,
    MiddleDown,
    MiddleUp,
    MiddleDouble,
    Other
};

enum class EventKind {
    Load,           // the main form has been created: start-up
    Click,          // a button, a check box's click is CheckToggled; a label: pressed and released on it
    TextEdited,     // the user changed a text box's text: `text`
    CheckToggled,   // the user toggled a check box: `value` is its new value
    FocusLost,      // a control lost the keyboard focus
    MouseDown,      // a mouse button went down on a form or label: `cursor`
    MouseMove,      // the mouse moved over it, or anywhere while a button is held after a MouseDown on it
    MouseUp,        // a mouse button came up
    TrayIcon,       // the mouse on the tray icon: `tray`
    TimerTick,      // `timer` is due
    PageLoaded,     // the update page arrived: `page`, or nothing when it could not be had
    CloseRequested, // the form's close box, Alt+F4, or a close from outside
    DisplayChanged, // monitors came or went, or changed their size, place or primary
    DpiChanged,     // the system changed the scale of the main window's monitor
    WindowMoved,    // Windows or another program moved or sized the main window: `rect`, its place now
    SessionEnding,  // Windows is ending the session
    Hotkey,         // a key combination the program holds was pressed: `value` is the id it was held under
    KeysChanged,    // a key of the key table went down (again, as it repeats) or up: `keys`
};

// One thing that happened, in the logic's own terms: what, to which control, and its details.
struct Event {
    explicit Event(EventKind kind) : kind(kind) {}
    EventKind kind;
    ControlId control{}; // 0: the main window
    CursorPos cursor;    // mouse events: where the cursor was on the desktop when it happened, pixels
    PixelRect rect;      // WindowMoved: the main window's rectangle on the desktop, pixels
    std::string text;
    int value = 0;
    TrayMouse tray = TrayMouse::Other;
    TimerId timer = TimerId::Timer1;
    // KeysChanged: the keys as that change left them. A tick of a key watch (TimerWake::KeyChange): the keys
    // as the last change left them, so that the look a moment after a change sees what the change saw.
    KeysHeld keys;
    std::optional<std::string> page;
};

// Where a backend reports every event. Each delivery is one handler that runs to completion on the GUI
// thread (a modal message box inside it lets further events be delivered).
class EventSink {
  public:
    virtual ~EventSink() = default;
    virtual void deliver(const Event& event) = 0;
};

// Everything the logic may ask of the platform, handed to it at construction.
struct Platform {
    Clock& clock;
    RandomSource& random;
    Desktop& desktop;
    Widgets& widgets;
    TimerSwitch& timers;
    Dialogs& dialogs;
    Files& files;
    Shell& shell;
    Registry& registry;
    Tray& tray;
    PageFetcher& web;
};

} // namespace kx
