// The store: the ring of recent numbers, `count`, the upper limit and the remote switch, one small text
// file each in the data folder (their names: storeFileNames() in store_files.h).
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

// Loads every store file. A file that is missing or damaged costs only itself: it keeps its start-up
// value and the others still load. A stored limit that the draw cannot use gives the default limit; a
// `count` that cannot be used goes on after the ring as it stands (its first empty slot).
Loaded loadStore(Form1& f);

// Remembers each store file's text as start-up leaves it (after loading and switching the clicker).
void noteLoadedStore(Form1& f);

// Writes every store file whose content changed, as one step (see store_files.h), and hides the folder.
// False when something this lesson changed could not be stored; a file that cannot be stored but still
// holds what start-up found loses nothing.
bool saveStore(Form1& f);

// Writes what a commit changed: the ring slot just written and `count`, so that a crash or a power cut
// loses at most the draw in progress. When any of it fails, the hint line says so until a commit is saved.
bool saveCommit(Form1& f);

// Writes a setting the teacher has just changed (`max` or `key`, by its file name) at once, in one step
// (writeOneFile), so that a power cut or a kill keeps it. Quiet when it fails: no draw is lost, and the
// close writes it again and says so if it still cannot.
void saveSetting(Form1& f, std::string_view name);

// The store cannot be written: the hint line says so, with the folder.
void showCannotSave(Form1& f);

// A commit was saved after the store could not be written (a USB stick put back): the hint line shows
// its start-up text again.
void showCanSaveAgain(Form1& f);

// The limit saved at the last shut-down: the last line of `max`, when the draw can use it.
std::optional<std::string> storedLimit(Form1& f);

} // namespace kx::store
