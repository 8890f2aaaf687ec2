// What a store keeps, as the program holds it: the ring of recent numbers, `count`, and the settings the
// teacher changes on the panel (settings.h declares each of them: its file, its default, its store).
#pragma once

#include "values/limit_rule.h"

#include <array>
#include <cstdint>
#include <string>

namespace kx {
constexpr int kRingSlots = 30; // the ring of recent numbers: store files "1".."30"
} // namespace kx

namespace kx::store {

// A store's values; as made, those of an empty store: no number in the ring, `count` 1, the default limit,
// the clicker off.
struct Values {
    std::array<std::int16_t, kRingSlots + 1> recent{};      // slots 1..30; index 0 unused; 0 = empty slot
    std::int16_t count = 1;                                 // ring slot the next commit writes, 1..31
    std::string limit = std::string(values::kDefaultLimit); // the upper limit as the teacher typed it
    bool remoteOn = false;                                  // the clicker switch
};

} // namespace kx::store
