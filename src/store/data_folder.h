// The data folder: which folder holds the store, and whether the program can write there.
#pragma once

#include "store/folder.h"

#include <string>

namespace kx::store {

constexpr std::string_view kCannotSaveHint = "数据无法保存";
constexpr std::string_view kSaveFailed = "本节课抽取的号码未能保存，数据文件夹无法写入：";
constexpr int kHintPathColumns = 20; // what the hint line shows of a folder path at its design size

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

// At start-up, with the interrupted save: removes the write check's file that a run killed during its
// check left behind, so that nobody sees it once the panel is up.
void removeLeftoverProbe(Folder d);

// The hint line's text while the store cannot be written: the hint and the folder, shortened to fit.
std::string cannotSaveHint(std::string_view savedir);

// A path cut in the middle ("C:\...\teacher\DAreri") so that it takes at most `columns` columns; a
// character outside ASCII takes two.
std::string shortenPath(const std::string& path, int columns);

} // namespace kx::store
