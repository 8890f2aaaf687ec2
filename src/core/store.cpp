#include "core/store.h"

#include "core/data_folder.h"
#include "core/limit_rule.h"
#include "core/number_text.h"
#include "core/store_files.h"
#include "core/window_look.h"

#include <algorithm>
#include <charconv>

namespace kx::store {
namespace {

// The lines of a store file, or nothing when it is missing, unreadable or too large.
std::optional<std::vector<std::string>> readStoreLines(Form1& f, std::string_view name) {
    const auto text = f.os.files.readText(f.savedir + std::string(name), kMaxStoreFileBytes);
    if (!text) return std::nullopt;
    return splitLines(*text);
}

// The last number of a store file; nothing when the file is missing or empty or any line is not a 16-bit
// number, so that a damaged file never half-loads.
std::optional<std::int16_t> storedNumber(Form1& f, std::string_view name) {
    const auto lines = readStoreLines(f, name);
    if (!lines) return std::nullopt;
    std::optional<std::int16_t> last;
    for (const auto& line : *lines)
        if (!(last = textToInt16(line))) return std::nullopt;
    return last;
}

// The ring slot a store file holds ("1".."30"), or nothing for the other files.
std::optional<int> ringSlot(std::string_view name) {
    int slot = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), slot);
    if (error != std::errc() || end != name.data() + name.size() || slot < 1 || slot > kRingSlots)
        return std::nullopt;
    return slot;
}

// Where the draws go on when `count` cannot be used: after the ring as it stands, in its first empty slot;
// a full ring wraps to slot 1 as after slot 30. Never slot 1 of a ring that has room: that student would
// leave the no-repeat ring.
std::int16_t countAfterRing(const Form1& f) {
    const auto empty = std::find(f.recent.begin() + 1, f.recent.end(), 0);
    return empty == f.recent.end() ? 1 : static_cast<std::int16_t>(empty - f.recent.begin());
}

// Loads one store file; the ring is loaded before `count`, whose fallback looks at it.
void loadFile(Form1& f, const std::string& name, Loaded& loaded) {
    if (const auto slot = ringSlot(name)) {
        if (const auto number = storedNumber(f, name)) f.recent[*slot] = *number;
    } else if (name == kLimitFile) {
        f.Text1.setText(storedLimit(f).value_or(std::string(core::kDefaultLimit)));
    } else if (name == kRemoteFile) {
        loaded.remoteSwitchedOn = storedNumber(f, name) == 1;
    } else if (name == kCountFile) {
        const auto count = storedNumber(f, name);
        f.count = count && *count >= 1 && *count <= kRingSlots + 1 ? *count : countAfterRing(f);
    }
}

// The text a save writes into a store file.
std::string fileText(const Form1& f, const std::string& name) {
    if (const auto slot = ringSlot(name)) return numberForm(f.recent[*slot]);
    if (name == kLimitFile) return f.Text1.text() + "\r\n";
    if (name == kRemoteFile) return f.Check1.value() == 1 ? "1\r\n" : "0\r\n";
    return numberForm(f.count);
}

bool unchangedOnDisk(Form1& f, const StoreFile& file) {
    return f.os.files.readText(f.savedir + file.name, kMaxStoreFileBytes) == file.text;
}

// Something of this lesson is lost when a file that could not be stored now holds other than at start-up.
bool lessonKept(const Form1& f, const std::vector<std::string>& notStored) {
    return std::all_of(notStored.begin(), notStored.end(), [&](const std::string& name) {
        const auto loaded = f.storeAsLoaded.find(name);
        return loaded != f.storeAsLoaded.end() && loaded->second == fileText(f, name);
    });
}

} // namespace

std::optional<std::string> storedLimit(Form1& f) {
    const auto lines = readStoreLines(f, kLimitFile);
    if (!lines || lines->empty() || !core::usableLimit(lines->back())) return std::nullopt;
    return lines->back();
}

Loaded loadStore(Form1& f) {
    Loaded loaded;
    for (const auto& name : storeFileNames())
        loadFile(f, name, loaded);
    return loaded;
}

void noteLoadedStore(Form1& f) {
    f.storeAsLoaded.clear();
    for (const auto& name : storeFileNames())
        f.storeAsLoaded[name] = fileText(f, name);
}

bool saveStore(Form1& f) {
    const std::string folder = dataFolderPath(f);
    if (!ensureDataFolder(f)) return lessonKept(f, storeFileNames());
    f.os.files.setFolderNormal(folder);
    std::vector<StoreFile> files;
    for (const auto& name : storeFileNames()) {
        StoreFile file{name, fileText(f, name)};
        // count always (it closes the set), the others when they changed
        if (name == kCountFile || !unchangedOnDisk(f, file)) files.push_back(std::move(file));
    }
    const auto notStored = writeStoreFiles(f, files);
    f.os.files.setFolderHidden(folder);
    return lessonKept(f, notStored);
}

bool saveCommit(Form1& f) {
    const int slot = f.count - 1; // commit has just written it and moved count on
    const bool saved = slot >= 1 && slot <= kRingSlots && ensureDataFolder(f) &&
                       writeStoreFiles(f, {{std::to_string(slot), numberForm(f.recent[slot])},
                                           {std::string(kCountFile), numberForm(f.count)}})
                           .empty();
    if (saved)
        showCanSaveAgain(f);
    else
        showCannotSave(f);
    return saved;
}

void saveSetting(Form1& f, std::string_view name) {
    if (f.secondInstance || !ensureDataFolder(f)) return;
    const StoreFile file{std::string(name), fileText(f, std::string(name))};
    if (!unchangedOnDisk(f, file)) writeOneFile(f, file);
}

void showCannotSave(Form1& f) {
    f.storeUnwritable = true;
    f.Label6.setText(cannotSaveHint(f));
}

void showCanSaveAgain(Form1& f) {
    if (!f.storeUnwritable) return;
    f.storeUnwritable = false;
    // Only the warning goes: the clicker's hint over a number on display stays until its return.
    if (f.Label6.text() == cannotSaveHint(f)) f.Label6.setText(std::string(core::startHint(f)));
}

} // namespace kx::store
