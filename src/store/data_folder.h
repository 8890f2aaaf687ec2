// The data folder: which folder holds the store.
#pragma once

#include "store/folder.h"

#include <string>

namespace kx::store {

// Which folder holds the store.
struct FolderChoice {
    std::string savedir;                       // always ending in a backslash
    DriveType dDriveType = DriveType::Unknown; // of D:, which decides the default folder
    bool custom = false;                       // dareri.txt chose it
    bool customUnreadable = false;             // dareri.txt is there but cannot be read
};

// Never fails. dareri.txt beside the program names a folder (its last line that is not blank); a relative
// path there is relative to the program's folder, and a path with a leading backslash stays on the
// program's drive. A dareri.txt that cannot be read (held open, too big, not text) leaves the default
// folder.
FolderChoice chooseDataFolder(Shell& shell, Files& files);

} // namespace kx::store
