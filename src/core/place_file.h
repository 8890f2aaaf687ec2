// The place file in the data folder: read at start-up, written in one step like the store files.
#pragma once

#include "core/form1.h"

namespace kx::store {

// At start-up: reads `place` into f.place (nothing when it is missing or damaged). The first instance also
// throws away a `place.new` that a cut write left: the file itself is then still the old one, whole.
void loadPlace(Form1& f);

// At start-up, with the store's: removes an empty folder named `place` or `place.new`, which would stop the
// place from ever being written. One that holds something is the teacher's and stays: the place is then
// not kept, which costs no draw and is not said.
void clearPlaceFoldersInTheWay(Form1& f);

// Writes f.place when it differs from what the file holds; false when that write failed.
bool savePlace(Form1& f);

} // namespace kx::store
