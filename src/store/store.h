// The store: the ring of recent numbers, `count` and the settings (the upper limit, the clicker switch), one
// small text file each in its folder (their names: storeFileNames() in store_files.h). It takes and gives the
// values as the program holds them; what the panel shows of a save is the program's business.
#pragma once

#include "store/folder.h"
#include "store/settings.h"
#include "store/store_files.h"
#include "store/store_values.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx::store {

// Loads the ring and `count` over `start` (the settings are loaded each from the store that keeps it, by
// Stores::load). A file that is missing or damaged costs only itself: its value stays as in `start` and the
// others still load; a `count` that cannot be used goes on after the ring as it stands (its first empty
// slot). A file still owed to the disk (StoreNotes::unsaved) loads as this run last held it.
Values loadStore(Folder d, Values start);

// Each store file's text as a save would write these values (StoreNotes::asLoaded, of the values loaded).
std::map<std::string, std::string> storeFileTexts(Folder d, const Values& values);

// The one save, as a switch and the close write a store: every store file whose content changed, as one
// step (see store_files.h), the folder hidden, and the lines its record still owes (appendToRecord). False
// when something this lesson changed could not be stored; a file that cannot be stored but still holds what
// start-up found loses nothing. What could not be stored stays owed, as after writeWithOwed (store_files.h).
bool saveStore(Folder d, const Values& values);

// Writes a setting the teacher has just changed at once (`name`: its Setting::file), with whatever else this
// store still owes the disk (as writeWithOwed, store_files.h), so that a power cut or a kill keeps it. Quiet
// when it fails: no draw is lost, the next save that lands writes it, and the close says so if it still
// cannot.
void saveSetting(Folder d, const Values& values, std::string_view name);

// The lines of a store file as this run last held it: the text a write could not put on disk (newer than the
// disk's), else the file's. Nothing when it is missing, unreadable or too large.
std::optional<std::vector<std::string>> storeFileLines(Folder d, std::string_view name);

// A setting as this folder keeps it (or as a write that failed left it owed); nothing when its file is
// missing or holds what cannot be used.
template <class T> std::optional<T> storedSetting(Folder d, const Setting<T>& setting) {
    const auto lines = storeFileLines(d, setting.file);
    return lines ? setting.read(*lines) : std::nullopt;
}

// The store in this folder remembers at least one draw (a slot of its ring is not empty).
bool holdsAnyDraw(Folder d);

} // namespace kx::store
