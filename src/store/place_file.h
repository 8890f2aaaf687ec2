// The place file in the data folder: read at start-up, written in one step like the store files.
#pragma once

#include "store/folder.h"
#include "store/panel_place.h"

#include <optional>
#include <string>

namespace kx::store {

// What the place file holds: the place (nothing when the file is missing or damaged) and its line as it is
// on the disk ("" when it holds none).
struct PlaceOnDisk {
    std::optional<PanelPlace> place;
    std::string line;
};

// At start-up: reads `place`. The copy that owns the folder (not a second instance) also throws away a
// `place.new` that a cut write left: the file itself is then still the old one, whole.
PlaceOnDisk loadPlace(Folder d, bool ownsFolder);

// At start-up, with the store's: removes an empty folder named `place` or `place.new`, which would stop the
// place from ever being written. One that holds something is the teacher's and stays: the place is then
// not kept, which costs no draw and is not said.
void clearPlaceFoldersInTheWay(Folder d);

// Writes the place when it differs from the line the file holds (`onDisk`, which follows a write that
// landed); false when that write failed.
bool savePlace(Folder d, const PanelPlace& place, std::string& onDisk);

} // namespace kx::store
