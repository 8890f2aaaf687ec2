#include "store/store.h"

#include "store/draw_record.h"
#include "store/store_files.h"
#include "values/number_text.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace kx::store {
namespace {

// The last number of a store file; nothing when the file is missing or empty or any line is not a 16-bit
// number, so that a damaged file never half-loads.
std::optional<std::int16_t> storedNumber(Folder d, std::string_view name) {
    const auto lines = storeFileLines(d, name);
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
std::int16_t countAfterRing(const Values& v) {
    const auto empty = std::find(v.recent.begin() + 1, v.recent.end(), 0);
    return empty == v.recent.end() ? 1 : static_cast<std::int16_t>(empty - v.recent.begin());
}

// The text a save writes into a store file.
std::string fileText(const Values& v, const std::string& name) {
    if (const auto slot = ringSlot(name)) return numberForm(v.recent[*slot]);
    std::optional<std::string> text;
    forEachSetting([&](const auto& setting) {
        if (name == setting.file) text = setting.write(v.*setting.held);
    });
    return text ? *text : numberForm(v.count);
}

bool unchangedOnDisk(Folder d, const StoreFile& file) {
    return d.files.readText(d.savedir + file.name, kMaxStoreFileBytes) == file.text;
}

// A save that could not even reach the folder: what the lesson changed is owed to the disk.
void oweChanged(Folder d, const Values& v) {
    for (const auto& name : storeFileNames(d)) {
        const std::string text = fileText(v, name);
        const auto loaded = d.notes.asLoaded.find(name);
        if (d.notes.unsaved.contains(name) || loaded == d.notes.asLoaded.end() || loaded->second != text)
            d.notes.unsaved[name] = text;
    }
}

// Something of this lesson is lost when a file that could not be stored now holds other than at start-up.
bool lessonKept(Folder d, const Values& v, const std::vector<std::string>& notStored) {
    return std::all_of(notStored.begin(), notStored.end(), [&](const std::string& name) {
        const auto loaded = d.notes.asLoaded.find(name);
        return loaded != d.notes.asLoaded.end() && loaded->second == fileText(v, name);
    });
}

} // namespace

std::optional<std::vector<std::string>> storeFileLines(Folder d, std::string_view name) {
    const auto owed = d.notes.unsaved.find(std::string(name));
    const auto text = owed != d.notes.unsaved.end()
                          ? std::optional(owed->second)
                          : d.files.readText(d.savedir + std::string(name), kMaxStoreFileBytes);
    if (!text) return std::nullopt;
    return splitLines(*text);
}

bool holdsAnyDraw(Folder d) {
    for (int slot = 1; slot <= kRingSlots; ++slot)
        if (storedNumber(d, std::to_string(slot)).value_or(0) != 0) return true;
    return false;
}

Values loadStore(Folder d, Values start) {
    for (int slot = 1; slot <= kRingSlots; ++slot)
        if (const auto number = storedNumber(d, std::to_string(slot))) start.recent[slot] = *number;
    const auto count = storedNumber(d, kCountFile); // after the ring, which its fallback looks at
    start.count = count && *count >= 1 && *count <= kRingSlots + 1 ? *count : countAfterRing(start);
    return start;
}

std::map<std::string, std::string> storeFileTexts(Folder d, const Values& v) {
    std::map<std::string, std::string> texts;
    for (const auto& name : storeFileNames(d))
        texts[name] = fileText(v, name);
    return texts;
}

bool saveStore(Folder d, const Values& v) {
    std::vector<std::string> notStored = storeFileNames(d);
    if (ensureDataFolder(d)) {
        const std::string folder = dataFolderPath(d.savedir);
        d.files.setFolderNormal(folder);
        std::vector<StoreFile> files;
        for (const auto& name : notStored) {
            StoreFile file{name, fileText(v, name)};
            // count always (it closes the set), the others when they changed
            if (name == kCountFile || !unchangedOnDisk(d, file))
                files.push_back(std::move(file));
            else
                d.notes.unsaved.erase(name);
        }
        notStored = writeStoreFiles(d, files);
        d.files.setFolderHidden(folder);
    } else {
        oweChanged(d, v); // the folder cannot even be reached
    }
    if (d.notes.owesRecordLines()) appendToRecord(d);
    return lessonKept(d, v, notStored);
}

void saveSetting(Folder d, const Values& v, std::string_view name) {
    const StoreFile file{std::string(name), fileText(v, std::string(name))};
    if (ensureDataFolder(d) && unchangedOnDisk(d, file)) {
        d.notes.unsaved.erase(file.name); // on disk already; anything else owed still goes below
        writeWithOwed(d, {});
    } else {
        writeWithOwed(d, {file});
    }
}

} // namespace kx::store
