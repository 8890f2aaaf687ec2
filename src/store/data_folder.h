// The data folder: which folder holds the store, and whether the program can write there.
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

// Start-up's check: the data folder exists (created and hidden if needed) and a file can be written and
// removed there. Leaves no trace but the folder itself.
bool dataFolderWritable(Folder d);

// The write check's file that a run killed during its check left behind is there.
bool probeLeft(Folder d);
// At start-up, with the interrupted save, when probeLeft: removes that file, so that nobody sees it once the
// panel is up.
void removeLeftoverProbe(Folder d);

} // namespace kx::store
