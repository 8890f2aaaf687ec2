// The data folder: which folder holds the store, and whether the program can write there.
#pragma once

#include "core/form1.h"

#include <string>

namespace kx::store {

constexpr std::string_view kCannotSaveHint = "数据无法保存";
constexpr std::string_view kSaveFailed = "本节课抽取的号码未能保存，数据文件夹无法写入：";
constexpr int kHintPathColumns = 20; // what the hint line shows of a folder path at its design size

// Sets savedir, customFolder and customFolderUnreadable; never fails. dareri.txt beside the program names
// a folder (its last line that is not blank); a relative path there is relative to the program's folder,
// and a path with a leading backslash stays on the program's drive. A dareri.txt that cannot be read
// (held open, too big, not text) leaves the default folder.
void chooseDataFolder(Form1& f);

// savedir without its trailing backslash, as the file functions and the teacher see it.
std::string dataFolderPath(const Form1& f);

// Creates every missing level of the data folder; false when it is not a folder afterwards (it cannot be
// created, or a file has its name, which is left alone).
bool ensureDataFolder(Form1& f);

// Start-up's check: the data folder exists (created and hidden if needed) and a file can be written and
// removed there. Leaves no trace but the folder itself.
bool dataFolderWritable(Form1& f);

// At start-up, with the interrupted save: removes the write check's file that a run killed during its
// check left behind, so that nobody sees it once the panel is up.
void removeLeftoverProbe(Form1& f);

// The hint line's text while the store cannot be written: the hint and the folder, shortened to fit.
std::string cannotSaveHint(const Form1& f);

// A path cut in the middle ("C:\...\teacher\DAreri") so that it takes at most `columns` columns; a
// character outside ASCII takes two.
std::string shortenPath(const std::string& path, int columns);

} // namespace kx::store
