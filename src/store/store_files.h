// A store's folder on the disk (the data folder's own, or a class's): made when it is missing, checked for
// whether it takes writes, and its files written there.
//
// Writing several store files as one step. Every file is first written whole beside its target as
// "<name>.new" and flushed; only then are the targets replaced, one after another. `count` is always
// written last and replaced last, so its ".new" says that a complete set of new files is waiting:
// a save cut at any moment is either discarded or finished by the next start, and the store on disk
// is all-old or all-new, never a mix.
//
// A store file that cannot be stored (a folder or a file held open by another program has its name)
// costs only itself: the rest of the save lands, its ".new" is cleared away, and its value stays in
// memory for the next save. No ".new" of one save is ever left to be taken for part of another.
#pragma once

#include "store/folder.h"
#include "store/store_values.h"

#include <string>
#include <vector>

namespace kx::store {

constexpr std::size_t kMaxStoreFileBytes = 64 * 1024; // a store file is a few bytes; more is damage
constexpr std::string_view kCountFile = "count";
// What a store file's new content is written to before it replaces the file: its name and this.
constexpr std::string_view kNewSuffix = ".new";

// Creates every missing level of the store's folder; false when it is not a folder afterwards (it cannot be
// created, or a file has its name, which is left alone).
bool ensureDataFolder(Folder d);

// The write check, at start-up and when a class's store is taken into use: the folder exists (created and
// hidden if needed) and a file can be written and removed there. Leaves no trace but the folder itself.
bool dataFolderWritable(Folder d);

// Every file of a store in the order a save writes and replaces them: the ring's slots "1".."30", the
// settings' files ("max", and "key" in the data folder's own store: settings.h), and `count` last, as it
// closes the set.
std::vector<std::string> storeFileNames(bool dataFolderStore = true);

// The files of the store in this folder: a class's store has no `key`.
inline std::vector<std::string> storeFileNames(Folder d) {
    return storeFileNames(d.keepsDataFolderSettings);
}

struct StoreFile {
    std::string name; // one of storeFileNames()
    std::string text; // one store line, ending in CR LF
    // Written as these bytes (UTF-8 with its mark), not converted to code page 936 as a store file is.
    bool asUtf8 = false;
};

// Writes the files into savedir; `files` must end with `count`. Returns the names of the files that
// could not be stored, each costing only itself. When count.new cannot be written, nothing is replaced
// and every name is returned. Each file is owed to the disk (StoreNotes::unsaved, with its text) until its
// replace lands.
std::vector<std::string> writeStoreFiles(Folder d, const std::vector<StoreFile>& files);

// Writes the files (none: only what is owed) with whatever this store still owes the disk from writes that
// failed (the folder read-only, the stick pulled), in one step: a set that holds `count` with the one-step
// replace of the store, a setting alone (`max`, `key`) with its own. So the first write that lands puts
// everything on disk that was not yet. False when any of it failed; what failed stays owed
// (StoreNotes::unsaved), and a load reads it rather than the older text on disk.
bool writeWithOwed(Folder d, const std::vector<StoreFile>& files);

// One file of the data folder on its own (the panel's place, or a setting the teacher has just changed), in
// the same one step: written whole as "<name>.new", then replacing the file. A cut before the replace
// leaves the old file whole; the next start clears its ".new" (a store file's with the interrupted save,
// as a set without count.new; the place's when it loads the place). False when it could not be written or
// replaced.
bool writeOneFile(Folder d, const StoreFile& file);

// At start-up and when a store is taken into use, before it is loaded: what a run cut short (a kill, a power
// cut) left in the folder goes. A save cut during its replaces is finished, one cut while its ".new" files
// were written is thrown away (no ".new" is left that could be removed), and the write check's file is
// removed, so that nobody sees it once the panel is up. After a run that ended (the usual case) only whether
// each file is there is asked.
void finishWhatACutLeft(Folder d);

// At start-up: removes an empty folder that bears the name of a store file's ".new" (which would stop
// that file from ever being saved). False when such a folder is still there.
bool clearFoldersInTheWay(Folder d);

} // namespace kx::store
