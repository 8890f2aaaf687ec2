// The store: the ring of recent numbers, `count`, the upper limit and the remote switch, one small text
// file each in the data folder.
#pragma once

#include "core/form1.h"
#include "core/store_files.h"

#include <optional>
#include <string>
#include <vector>

namespace kx::store {

struct Loaded {
    bool remoteSwitchedOn = false; // `key` holds 1: the caller switches the clicker on
};

// Loads key, count, 1..30, max. A file that is missing or damaged costs only itself: it keeps its
// start-up value and the others still load. A stored limit that the draw cannot use gives "60".
Loaded loadStore(Form1& f);

// Writes every store file whose content changed, as one step (see store_files.h), and hides the
// folder. False when the store could not be written.
bool saveStore(Form1& f);

// Writes what a commit changed: the ring slot just written and `count`, so that a crash or a power cut
// loses at most the draw in progress. When that fails, the hint line says so from then on.
bool saveCommit(Form1& f);

// The store cannot be written: the hint line says so, with the folder.
void showCannotSave(Form1& f);

// The lines of a store file, or nothing when it is missing, unreadable or too large.
std::optional<std::vector<std::string>> readStoreLines(Form1& f, std::string_view name);

} // namespace kx::store
