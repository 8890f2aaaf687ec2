// The store: the ring of recent numbers, `count`, the upper limit and the remote switch, one small text
// file each in the data folder (their names: storeFileNames() in store_files.h). It takes and gives the
// values as the program holds them; what the panel shows of a save is the program's business.
#pragma once

#include "store/folder.h"
#include "store/store_files.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kx::store {

// What the store keeps.
struct Values {
    std::array<std::int16_t, kRingSlots + 1> recent{}; // slots 1..30; index 0 unused; 0 = empty slot
    std::int16_t count = 1;                            // ring slot the next commit writes, 1..31
    std::string limit;                                 // the upper limit as the teacher typed it
    bool remoteOn = false;                             // the clicker switch
};

// Loads every store file over `start`. A file that is missing or damaged costs only itself: its value stays
// as in `start` and the others still load. A stored limit that the draw cannot use gives the default limit;
// a `count` that cannot be used goes on after the ring as it stands (its first empty slot).
Values loadStore(Folder d, Values start);

// Remembers each store file's text as start-up leaves it (after loading and switching the clicker).
void noteLoadedStore(Folder d, const Values& values);

// Writes every store file whose content changed, as one step (see store_files.h), and hides the folder.
// False when something this lesson changed could not be stored; a file that cannot be stored but still
// holds what start-up found loses nothing.
bool saveStore(Folder d, const Values& values);

// Writes what a commit changed: the ring slot just written (the one before `count`) and `count`, so that a
// crash or a power cut loses at most the draw in progress. False when any of it failed.
bool saveCommit(Folder d, const Values& values);

// Writes a setting the teacher has just changed (`max` or `key`, by its file name) at once, in one step
// (writeOneFile), so that a power cut or a kill keeps it. Quiet when it fails: no draw is lost, and the
// close writes it again and says so if it still cannot.
void saveSetting(Folder d, const Values& values, std::string_view name);

// The limit saved last: the last line of `max`, when the draw can use it.
std::optional<std::string> storedLimit(Folder d);

// The clicker switch as the data folder keeps it (`key` holds 1).
bool storedRemoteSwitch(Folder d);

// The store in this folder remembers at least one draw (a slot of its ring is not empty).
bool holdsAnyDraw(Folder d);

} // namespace kx::store
