// The data folder as the store reaches it: where it is, the files there, and what the store remembers of
// them between two saves. The program keeps the path (`savedir`) and the notes; the store is handed both.
#pragma once

#include "platform/platform.h"

#include <map>
#include <string>
#include <string_view>

namespace kx::store {

struct StoreNotes {
    bool staleNewFiles = false; // a ".new" file could not be removed: the next save removes it first
    // Each store file's text as start-up left it: a file that cannot be stored but still holds this loses
    // nothing of the lesson, so the close does not claim that draws were lost.
    std::map<std::string, std::string> asLoaded;
    bool recordEndsWhole = false; // the record of draws ends its last line: an append of this run landed
};

struct Folder {
    Files& files;
    const std::string& savedir; // always ending in a backslash
    StoreNotes& notes;
    // The data folder's own store keeps the clicker switch (`key`) with its ring; a class's store does not:
    // the switch belongs to the teacher, and stays in the data folder.
    bool keepsRemoteSwitch = true;
};

// savedir without its trailing backslash, as the file functions and the teacher see it.
std::string dataFolderPath(std::string_view savedir);

// Creates every missing level of the data folder; false when it is not a folder afterwards (it cannot be
// created, or a file has its name, which is left alone).
bool ensureDataFolder(Folder d);

} // namespace kx::store
