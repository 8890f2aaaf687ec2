// Writing several store files as one step. Every file is first written whole beside its target as
// "<name>.new" and flushed; only then are the targets replaced, one after another. `count` is always
// written last and replaced last, so its ".new" says that a complete set of new files is waiting:
// a save cut at any moment is either discarded or finished by the next start, and the store on disk
// is all-old or all-new, never a mix.
#pragma once

#include "core/form1.h"

#include <string>
#include <vector>

namespace kx::store {

constexpr std::size_t kMaxStoreFileBytes = 64 * 1024; // a store file is a few bytes; more is damage

struct StoreFile {
    std::string name; // "1".."30", "count", "max", "key"
    std::string text; // one store line, ending in CR LF
};

// Writes the files into savedir; `files` must end with `count`. False when any of them could not be
// written or replaced: before the first replace nothing has changed; after it, the rest stays waiting
// for the next start to finish.
bool writeStoreFiles(Form1& f, const std::vector<StoreFile>& files);

// At start-up, before loading: finishes a save that was cut during its replaces, or throws away one that
// was cut while its ".new" files were written.
void finishInterruptedSave(Form1& f);

} // namespace kx::store
