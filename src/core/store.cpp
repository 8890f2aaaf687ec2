#include "core/store.h"

#include "core/number_text.h"
#include "remote/key_sequence.h"

namespace kx::store {
namespace {

constexpr std::string_view kDefaultDataDir = "D:\\DAreri\\";
constexpr std::string_view kCustomFolderFile = "dareri.txt";

// The folder path as the file system functions take it: savedir without its trailing backslash.
std::string folderPath(const std::string& savedir) {
    if (savedir.size() > 1 && savedir.back() == '\\') return savedir.substr(0, savedir.size() - 1);
    return savedir;
}

// Every number of a store file in turn, or nothing at the first missing file or bad line.
template <typename Each>
bool readNumbers(Form1& f, std::string_view name, Each each) {
    const auto lines = readStoreLines(f, name);
    if (!lines) return false;
    for (const auto& line : *lines) {
        const auto number = textToInt16(line);
        if (!number) return false;
        each(*number);
    }
    return true;
}

} // namespace

std::optional<std::vector<std::string>> readStoreLines(Form1& f, std::string_view name) {
    const auto text = f.os.files.readText(f.savedir + std::string(name), kMaxStoreFileBytes);
    if (!text) return std::nullopt;
    return splitLines(*text);
}

void chooseDataFolder(Form1& f) {
    f.savedir = std::string(kDefaultDataDir);
    f.dDriveType = f.os.shell.driveType("d:");
    if (f.dDriveType != static_cast<std::int32_t>(DriveType::Removable) &&
        f.dDriveType != static_cast<std::int32_t>(DriveType::Fixed))
        f.savedir = f.os.shell.profileFolder() + "\\DAreri\\";

    const std::string customFile = f.os.shell.programFolder() + "\\" + std::string(kCustomFolderFile);
    if (!f.os.files.plainFileExists(customFile)) return;
    f.customFolder = true; // even when the file cannot be read
    const auto text = f.os.files.readText(customFile, kMaxStoreFileBytes);
    if (!text) return;
    for (const auto& line : splitLines(*text)) f.savedir = line + "\\Dareri\\";
}

bool loadStore(Form1& f) {
    std::int16_t key = 0;
    bool anyKey = false;
    if (!readNumbers(f, "key", [&](std::int16_t v) { key = v, anyKey = true; })) return false;
    if (anyKey && key == 1) {
        remote::setCheck1Value(f, 1);
        f.Timer2.setEnabled(true);
    }
    if (!readNumbers(f, "count", [&](std::int16_t v) { f.count = v; })) return false;
    for (int slot = 1; slot <= kRingSlots; ++slot)
        if (!readNumbers(f, std::to_string(slot), [&](std::int16_t v) { f.recent[slot] = v; })) return false;
    const auto maxLines = readStoreLines(f, "max");
    if (!maxLines) return false;
    for (const auto& line : *maxLines) f.Text1.setText(line);
    return true;
}

void saveStore(Form1& f) {
    const std::string folder = folderPath(f.savedir);
    if (!f.os.files.setFolderNormal(folder)) f.os.files.createFolder(folder);
    // From here every file is written on its own: one that fails does not stop the others.
    for (int slot = 1; slot <= kRingSlots; ++slot)
        f.os.files.writeTextReplacing(f.savedir + std::to_string(slot), numberForm(f.recent[slot]));
    f.os.files.writeTextReplacing(f.savedir + "count", numberForm(f.count));
    f.os.files.writeTextReplacing(f.savedir + "max", f.Text1.text() + "\r\n");
    f.os.files.writeTextReplacing(f.savedir + "key", f.Check1.value() == 1 ? "1\r\n" : "0\r\n");
    f.os.files.setFolderHidden(folder);
}

} // namespace kx::store
