#include "program/start_with_windows.h"

#include "form/message.h"
#include "form/window_look.h"
#include "platform/file_names.h"

#include <string>

namespace kx::program {
namespace {

// The program a Run entry starts: its text, or what the quotes around its start hold.
std::string_view programOfEntry(std::string_view entry) {
    if (!entry.starts_with('"')) return entry;
    entry.remove_prefix(1);
    return entry.substr(0, entry.find('"'));
}

bool entryNamesThisProgram(Form1& f) {
    const RegistryKey key = f.os.registry.openKey(RegistryRoot::CurrentUser, kRunKey);
    const auto value = f.os.registry.queryValue(key, kRunValue);
    f.os.registry.closeKey(key);
    return value && value->kind == RegistryValue::Kind::Text &&
           sameFileName(programOfEntry(value->text), f.os.shell.programPath());
}

// 7-Zip's "7zO1A2B3C4D" and WinRAR's "Rar$EXa1234.5678" in the temporary folder, and a folder named like a
// zip ("Temp1_kestrix.zip", where Explorer extracts it; "kestrix.zip" as a folder an archiver made).
bool extractFolderName(std::string_view name) {
    const std::string upper = upperFileName(name);
    return upper.ends_with(".ZIP") || upper.starts_with("7ZO") || upper.starts_with("RAR$EX");
}

// Why an entry for this program would start nothing at the next logon; empty: it would start it.
std::string_view whyNotOffered(Form1& f) {
    const std::string path = f.os.shell.programPath();
    if (f.os.shell.driveType(path.substr(0, 2)) == DriveType::Removable) return kHintOnRemovableDrive;
    if (inTemporaryFolder(path, f.os.shell.tempFolder())) return kHintInTemporaryFolder;
    return {};
}

// An entry that is there can always be removed. A greyed item cannot be chosen, so the hint line says why as
// the menu opens.
bool offered(Form1& f) {
    if (entryNamesThisProgram(f)) return true;
    const std::string_view why = whyNotOffered(f);
    if (why.empty()) return true;
    form::showHint(f, why);
    return false;
}

// The entry holds the path quoted, as a path with blanks must be for Windows to start it.
void switchStartWithWindows(Form1& f) {
    const bool changed =
        entryNamesThisProgram(f)
            ? f.os.registry.deleteUserValue(kRunKey, kRunValue)
            : f.os.registry.setUserText(kRunKey, kRunValue, "\"" + f.os.shell.programPath() + "\"");
    if (!changed) form::showMessage(f, kRunEntryRefused);
}

constexpr Row kRows[] = {
    {Trigger::trayItem(kStartWithWindowsItem),
     switchStartWithWindows,
     {.checked = entryNamesThisProgram, .enabled = offered}},
};

} // namespace

bool inTemporaryFolder(std::string_view path, std::string_view temp) {
    for (std::size_t end = path.find('\\'); end != std::string_view::npos; end = path.find('\\', end + 1)) {
        const std::string_view folder = path.substr(0, end);
        if (!temp.empty() && sameFileName(folder, temp)) return true;
        if (extractFolderName(folder.substr(folder.rfind('\\') + 1))) return true;
    }
    return false;
}

std::span<const Row> startWithWindowsRows() {
    return kRows;
}

} // namespace kx::program
