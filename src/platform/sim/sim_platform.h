// The simulated platform for tests: a virtual clock in milliseconds with timers that fire in due order,
// a virtual desktop (screen, cursor, keys, other windows), files and folders with Windows path rules,
// a registry, a tray, scripted message boxes and a recorded timeline of what the program did.
#pragma once

#include "platform/controls.h"
#include "platform/key_table.h"
#include "platform/platform.h"
#include "platform/random_generator.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kx::sim {

// Thrown by endProcess(): the process ends at once; a test catches it at the outermost call.
struct ProcessEnded {};

// Thrown by a file operation that the power cut interrupts (see SimPlatform::powerCutAt).
struct PowerCut {};

constexpr WindowHandle kMainWindow = 0x1000;
constexpr WindowHandle kSlideshowWindow = 0x2000;

// One message box as the program showed it, with what was around it at that moment.
struct MessageRecord {
    std::string text;
    MessageButtons buttons;
    MessageIcon icon;
    std::uint64_t atMs;
    bool mainWindowVisible;
    bool pollTimerEnabled; // the cursor poll `Timer`
    MessageAnswer answer;
    std::string monitor; // the device name of the monitor it opened on
};

// What a scripted message box answers, and how much virtual time passes while it is open.
struct ScriptedAnswer {
    ScriptedAnswer(MessageAnswer answer = MessageAnswer::Ok, unsigned msOpen = 0,
                   std::function<void()> whileOpen = {})
        : answer(answer), msOpen(msOpen), whileOpen(std::move(whileOpen)) {}
    MessageAnswer answer;
    unsigned msOpen;
    std::function<void()> whileOpen; // runs while the box is open, before the time passes
};

class SimPlatform final : public Clock,
                          public RandomSource,
                          public Desktop,
                          public Widgets,
                          public TimerSwitch,
                          public Dialogs,
                          public Files,
                          public Shell,
                          public Registry,
                          public Tray,
                          public PageFetcher {
  public:
    SimPlatform();
    Platform& platform() { return platform_; }

    // --- virtual time ---
    std::uint64_t nowMs() const { return nowMs_; }
    void setTimeOfDay(int hour, int minute, int second, int millisecond = 0);
    void setDate(int year, int month, int day); // the day of virtual time 0 (2026-12-14 unless set)
    // Where the events go, as a real backend reports them: the program's dispatcher.
    void attach(EventSink& sink) { sink_ = &sink; }
    // What a user or Windows did, through the one event path, with what Windows does around it: a click
    // on the main window activates it, a press on a picture box takes the keyboard focus first, a press takes
    // the mouse capture, a release and releaseCapture() let it go (reported as WM_CAPTURECHANGED is), and
    // mouse moves reach a control only while it holds the capture or the cursor is over the window.
    void deliver(const Event& event);
    void advance(std::uint64_t ms);      // fires due timers in order; re-entrant from a message box
    bool timerRunning(TimerId id) const; // switched on (a watch may be asleep)
    // A watch timer switched on and waiting for what it watches, with no tick due.
    bool timerAsleep(TimerId id) const;
    // The ticks the platform delivered on its own, by timer (a test's own tick() is not counted).
    std::map<TimerId, int> ticksDelivered;
    // The changes of the program's keys told to it (EventKind::KeysChanged), as the key watch hears them.
    int keyChangesReported = 0;
    // The program's keys as it last heard of them: what a KeysChanged and a key watch's tick carry. Read by
    // each key's code in the key table.
    KeysHeld keysHeard() const;
    // What a test changes on the desktop (the cursor, the keys held, the windows of other programs) is told
    // to the program as Windows tells it, before the next event or the next passing of time: the cursor
    // moving over the main window, a key going down or up, a new top-level window (see TimerWake). What was
    // so before the main window was made is no change. A key held down repeats as Windows repeats it (the
    // last key pressed, first after kKeyRepeatDelayMs, then every kKeyRepeatEveryMs, until it comes up), each
    // repeat a key going down again.
    static constexpr unsigned kKeyRepeatDelayMs = 500; // the keyboard settings' default delay
    static constexpr unsigned kKeyRepeatEveryMs = 33;  // and default rate, about 30 a second

    // --- random source ---
    void scriptRandom(std::vector<double> values); // used before the generator, in order
    int reseedCount = 0;

    // --- desktop ---
    CursorPos cursor;
    WindowHandle foreground = kSlideshowWindow;
    std::map<WindowHandle, std::string> windows{{kSlideshowWindow, "Slideshow"}};
    std::vector<WindowHandle> foregroundRequests;
    std::set<int> keysDown; // the Windows virtual-key codes of the keys held down (platform/key_table.h)
    int releaseCaptureCount = 0;
    double screenWidthPixels = 1366;
    double screenHeightPixels = 768;
    double twipsPerPixel = 15; // the scale of the program's windows (useDpi sets it)
    // The monitors a test attaches; none: one primary monitor of the screen's size at the windows' scale.
    // Changed through setMonitors, as a cable goes in or out.
    std::vector<Monitor> monitorList;
    // A monitor plugged in or out (WM_DISPLAYCHANGE is the caller's to deliver, maybe later): as Windows
    // does, a shown main window that is left off every monitor is moved onto the primary, and told so.
    void setMonitors(std::vector<Monitor> monitors);
    // Another program, or Windows, moves the main window (pixels on the desktop); the program is told.
    void moveMainWindow(std::int32_t left, std::int32_t top);
    // Windows sizes the main window (a tool that arranges windows, a snap, a restore from a minimised
    // state), its top-left corner kept; the program is told.
    void resizeMainWindow(std::int32_t width, std::int32_t height);
    // Either of the two: the main window's rectangle set from outside, and the program told.
    void placeMainWindow(const PixelRect& rect);
    // Where the main window really is, in pixels: what the program last set, converted as the backend
    // does (edges rounded), or where Windows put it since.
    PixelRect mainRect;
    std::optional<ControlId> capture; // the control that holds the mouse capture
    std::optional<ControlId> focus;   // the control with the keyboard focus, if one of the program's has it
    std::vector<int> dpiChanges;      // every scale the program took, in order
    static Monitor monitor(std::string name, PixelRect rect, int dpi = 96, bool primary = false);
    // The system-wide hotkeys: the program's by their ids, and the combinations other programs hold, which
    // the program is refused.
    std::map<int, KeyCombination> hotkeys;
    std::vector<KeyCombination> hotkeysOfOtherPrograms;
    // The teacher presses the combination, whichever window has the focus: when the program holds it, the
    // program is told (a Hotkey event with its id) and the focus stays where it was; false when it does not.
    bool pressHotkey(KeyCombination keys);

    // --- widgets ---
    std::map<ControlId, const Control*> created; // controls of the forms that exist
    bool topmost = false;
    int alpha = 255;
    std::vector<int> alphaHistory;
    int showCount = 0; // a form shown: the main window made visible from hidden, or a dialog shown
    // The device name of the monitor each dialog last opened on, by the dialog's id.
    std::map<ControlId, std::string> dialogMonitor;
    std::vector<std::string> filesWhenShown; // the file paths there were when the main window was last shown
    std::vector<std::string> timeline;       // "t=12 Timer1 off", "t=12 Form1 Visible 0", ...
    bool mainVisible() const;

    // --- dialogs ---
    void scriptAnswer(ScriptedAnswer answer) { answers_.push_back(std::move(answer)); }
    std::vector<MessageRecord> messages;

    // --- files: paths are normalised as Windows does (upper case for every letter Windows has a capital of,
    // backslashes, current drive C:, a UNC path stays one, trailing spaces and dots of the last name
    // dropped); a folder keeps the spelling of its name as makeFolder or createFolder first made it, which
    // subfolders() gives, in the order the folders were made (as a FAT32 USB stick lists them; a folder
    // renamed or moved counts as made then). A file's content is its bytes on the disk, as readBytes gives
    // them: text written through writeTextFlushed is there in code page 936 (a character outside it a '?'),
    // and readText decodes code page 936, as Windows does. ---
    struct SimFile {
        std::string content;
        bool hidden = false;
        // Its last write, as fileStamp gives it: every write and append, and a test's putFile, makes it
        // newer, as Windows does; a replace moves it with the file.
        std::uint64_t lastWrite = 0;
    };
    std::map<std::string, SimFile> files;
    std::map<std::string, bool> folders;                // folder -> hidden
    std::map<std::string, std::string> folderSpellings; // normalised folder -> its name as first spelt
    std::map<std::string, std::uint64_t> folderBirths;  // normalised folder -> when it was made (none: first)
    std::set<char> drives{'C'};
    std::set<std::string> shares; // network shares "\\SERVER\SHARE" that can be reached
    std::set<char> readOnlyDrives;
    std::set<std::string> lockedPaths;     // neither readable nor writable
    std::set<std::string> readOnlyFolders; // nothing can be created or changed inside them
    std::vector<std::string> writeLog;     // paths in the order they were written
    // "write P", "append P", "replace P", "delete P", "mkdir P", "rmdir P", "move P to Q", "recycle P"
    std::vector<std::string> fileOps;
    // Fault injection: the power fails during the n-th file operation from now (0: the next one). A write
    // or an append it cuts leaves the first half of its bytes when powerCutTears, else nothing (the cut fell
    // just before it); a replace, delete, mkdir or rmdir it cuts does not happen.
    std::optional<int> powerCutAt;
    bool powerCutTears = true;
    void putFile(std::string_view path, std::string_view content, bool hidden = false);
    std::optional<std::string> fileContent(std::string_view path) const;
    void makeFolder(std::string_view path, bool hidden = false); // and its parents
    bool folderHidden(std::string_view path) const;
    static std::string normalise(std::string_view path);
    // The program's text as writeTextFlushed puts it on the disk: in code page 936.
    static std::string toStoreCodePage(std::string_view text);
    // The path as normalise() makes it, with the case of its names kept.
    static std::string spelt(std::string_view path);
    // A removable drive pulled out (its files and folders go with it) and put back (they are there again).
    void pullDrive(char letter);
    void putBackDrive(char letter);

    // --- shell ---
    std::map<char, DriveType> driveTypes; // missing: no root directory
    std::string profile = "C:\\Users\\teacher";
    std::string programDir = "E:\\Kestrix";
    std::string programFile = "kestrix.exe"; // in programDir
    std::string temp = "C:\\Users\\teacher\\AppData\\Local\\Temp";
    bool otherInstance = false;
    std::vector<std::string> started;      // programs started
    std::vector<std::string> commandLines; // command lines run
    std::vector<std::string> opened;       // files and folders opened with their default program
    bool processEnded = false;
    // The Recycle Bin: each folder moved there (moveToRecycleBin), as it was, with everything it held. Only
    // the drives listed have one (a USB stick or a network share has none: the move is refused).
    struct RecycledFolder {
        std::string path; // normalised, as it was before it went
        std::map<std::string, SimFile> files;
        std::map<std::string, bool> folders;
    };
    std::vector<RecycledFolder> recycleBin;
    std::set<char> drivesWithRecycleBin{'C'};

    // --- registry: keys are "HKLM\\PATH" or "HKCU\\PATH" in upper case ---
    std::map<std::string, std::map<std::string, StoredRegistryValue>> registryKeys;
    std::set<std::string> deniedKeys;
    std::vector<std::string> registryOpens; // key names opened, successful or not
    int openKeyHandles = 0;
    void putRegistryText(std::string_view key, std::string_view name, std::string_view text,
                         bool withNul = true);
    // The text of a value as a reader of the registry finds it; nothing: not there, or not text.
    std::optional<std::string> registryText(std::string_view key, std::string_view name) const;
    std::set<std::string> readOnlyKeys; // the user may not write these (a policy); "HKCU\\PATH" in upper case

    // --- tray ---
    bool trayIconPresent = false;
    std::string trayTip;
    int trayAddCount = 0, trayDeleteCount = 0, trayMenuCount = 0;
    bool mainShownAtTrayAdd = false; // the main window was visible and shown when the icon was last added
    // What the teacher picks in each menu that opens, in order: an item by its choice and tag, in a submenu
    // too. An item that is not there, is greyed, lies in a greyed submenu or opens a submenu is no choice
    // (the menu is dismissed).
    std::deque<TrayPick> trayChoices;
    std::vector<TrayMenuItem>
        trayMenu; // the items of the menu last opened, top to bottom, with their submenus
    std::vector<std::string> trayMenuTexts() const;
    std::function<void()> whileTrayMenuOpen;

    // --- page fetcher ---
    std::vector<std::string> fetchedUrls;
    int fetchCancelCount = 0;

    // Clock
    LocalTime now() override;
    // RandomSource
    void reseed(double timeOfDay) override;
    double next() override;
    // Desktop
    CursorPos cursorPos() override { return cursor; }
    WindowHandle foregroundWindow() override { return foreground; }
    void setForegroundWindow(WindowHandle window) override;
    bool holdHotkey(int id, KeyCombination keys) override;
    void releaseHotkey(int id) override { hotkeys.erase(id); }
    bool holdsHotkey(int id) override { return hotkeys.count(id) > 0; }
    void releaseCapture() override;
    bool topLevelWindowTitled(std::string_view title) override;
    std::vector<Monitor> monitors() override;
    double twipsPerPixelX() override { return twipsPerPixel; }
    double twipsPerPixelY() override { return twipsPerPixel; }
    // Widgets
    void createForm(FormModel& form) override;
    void destroyForm(FormModel& form) override;
    void controlChanged(const Control& control, ControlProperty property) override;
    void showForm(FormModel& form, std::optional<CursorPos> onMonitorOf) override;
    WindowHandle mainWindow() override { return kMainWindow; }
    void makeTopmost() override { topmost = true; }
    bool setTranslucency(WindowHandle window, std::uint8_t alpha) override;
    void useDpi(int dpi) override;
    // TimerSwitch
    void startTimer(const TimerControl& timer) override;
    void stopTimer(TimerId id) override;
    // Dialogs
    MessageAnswer messageBox(std::string_view text, MessageButtons buttons, MessageIcon icon,
                             std::optional<CursorPos> onMonitorOf) override;
    // Files
    bool plainFileExists(std::string_view path) override;
    bool fileExists(std::string_view path) override;
    bool folderExists(std::string_view path) override;
    std::optional<FileStamp> fileStamp(std::string_view path) override;
    std::optional<std::string> readText(std::string_view path, std::size_t maxBytes) override;
    std::optional<std::string> readBytes(std::string_view path, std::size_t maxBytes) override;
    std::string fromStoreCodePage(std::string_view bytes) override;
    bool writeTextFlushed(std::string_view path, std::string_view text) override;
    bool writeBytesFlushed(std::string_view path, std::string_view bytes) override;
    bool appendBytesFlushed(std::string_view path, std::string_view bytes) override;
    bool replaceFile(std::string_view from, std::string_view to) override;
    bool deleteFile(std::string_view path) override;
    bool setFolderNormal(std::string_view path) override;
    bool setFolderHidden(std::string_view path) override;
    bool createFolder(std::string_view path) override;
    bool removeEmptyFolder(std::string_view path) override;
    std::vector<std::string> subfolders(std::string_view path) override;
    bool moveFolder(std::string_view from, std::string_view to) override;
    // Shell
    DriveType driveType(std::string_view root) override;
    std::string profileFolder() override { return profile; }
    std::string programFolder() override { return programDir; }
    std::string programPath() override { return programDir + "\\" + programFile; }
    std::string tempFolder() override { return temp; }
    bool anotherInstanceRunning() override { return otherInstance; }
    bool startProgram(std::string_view path) override;
    void runCommandLine(std::string_view commandLine) override { commandLines.emplace_back(commandLine); }
    bool openWithDefaultProgram(std::string_view path) override;
    bool moveToRecycleBin(std::string_view folder) override;
    [[noreturn]] void endProcess() override;
    // Registry
    RegistryKey openKey(RegistryRoot root, std::string_view keyName) override;
    std::optional<RegistryValue> queryValue(RegistryKey key, std::string_view valueName) override;
    void closeKey(RegistryKey key) override;
    bool setUserText(std::string_view keyName, std::string_view valueName, std::string_view text) override;
    bool deleteUserValue(std::string_view keyName, std::string_view valueName) override;
    // Tray
    bool addIcon(std::string_view tip) override;
    bool deleteIcon() override;
    TrayPick popupMenu(const std::vector<TrayMenuItem>& items) override;
    // PageFetcher
    void startFetch(std::string_view url, std::size_t, unsigned) override { fetchedUrls.emplace_back(url); }
    void cancel() override { ++fetchCancelCount; }

  private:
    struct SimTimer {
        unsigned interval = 0;
        bool enabled = false;
        TimerWake wake = TimerWake::Interval;
        bool asleep = false; // a watch with no tick due
        std::uint64_t due = 0;
    };
    // What the desktop was when the program last heard of it.
    struct DesktopSeen {
        CursorPos cursor;
        std::set<int> keysDown;
        std::map<WindowHandle, std::string> windows;
    };
    DesktopSeen seen_;
    void seeDesktopAsItIs(); // the program starts hearing of the desktop from here
    void noticeDesktopChanges();
    void deliverTick(TimerId id);     // a tick of the platform's own, straight to the program
    void reportKeys();                // a change of the keys, told while a key watch runs
    bool keysWatched() const;         // a KeyChange timer is switched on
    std::optional<int> repeatingKey_; // the key Windows repeats, by its code
    std::uint64_t repeatDue_ = 0;
    void tickWatches(TimerWake wake); // a tick at once for each switched-on watch of this kind
    void wakeSoon(TimerWake wake,
                  unsigned ms); // the next tick of such a watch in `ms`, unless one is due sooner
    bool cursorNearMain() const;
    std::uint64_t nextSecondStart() const;
    void scheduleAfterTick(SimTimer& t);
    // What a pulled drive holds while it is out.
    struct PulledDrive {
        std::map<std::string, SimFile> files;
        std::map<std::string, bool> folders;
    };
    std::map<char, PulledDrive> pulledDrives_;
    // A folder's name as it was spelt when it was made, by its normalised path: Windows compares names
    // without case but keeps them as they were created.
    void noteSpelling(const std::string& spelt);
    std::uint64_t nextFolderBirth_ = 1;
    std::uint64_t lastFileWrite_ = 0; // the newest stamp given to a file's write
    void noteWrite(SimFile& file) { file.lastWrite = ++lastFileWrite_; }
    // The files and folders of a folder (it too) taken out of the disk, their paths kept.
    std::pair<std::map<std::string, SimFile>, std::map<std::string, bool>> takeTree(const std::string& p);
    bool treeHoldsLockedPath(const std::string& p) const;
    bool hasFolder(const std::string& normalisedPath) const;
    bool parentExists(const std::string& normalisedPath) const;
    void fileOperation(const std::string& what); // logs it; throws PowerCut when the power fails now
    bool writable(const std::string& normalisedPath) const;
    const Control* mainForm() const;
    // Where a dialog opens, as Windows places it: on the monitor of the point, else on the panel's (the one
    // that holds the panel's centre); the nearest when none holds it.
    std::string dialogMonitorName(std::optional<CursorPos> onMonitorOf);
    void loseCapture();
    void noteShown();
    bool mainShown_ = false; // the main window is visible, as the last change of its Visible left it
    void placeMainRect(const Control& form);
    bool takesFocusWhenPressed(ControlId id) const;
    void log(const std::string& event);

    Platform platform_;
    std::uint64_t nowMs_ = 0;
    double timeOfDayBase_ = 8 * 3600.0; // 08:00:00 at virtual time 0
    std::int64_t dayBase_ = 0;          // days since 1970-01-01 of the day of virtual time 0
    std::map<TimerId, SimTimer> timers_;
    EventSink* sink_ = nullptr;
    std::deque<double> scriptedRandom_;
    RandomGenerator generator_{20261212};
    std::deque<ScriptedAnswer> answers_;
    std::string* openKeyName(RegistryKey key); // null: not a key that is open
    std::vector<std::string> openKeys_;        // handle - 1 -> key name ("" for closed)
    std::set<ControlId> mainControls_;         // the main window and its controls
};

} // namespace kx::sim
