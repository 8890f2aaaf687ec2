// The data folder and the store files.
#pragma once

#include "core/form1.h"

#include <optional>
#include <string>
#include <vector>

namespace kx::store {

constexpr std::size_t kMaxStoreFileBytes = 64 * 1024; // a store file is a few bytes; more is damage

// Folder choice (phase A of start-up): sets savedir and customFolder; never fails.
void chooseDataFolder(Form1& f);

// Loads key, count, 1..30, max in that order; stops at the first missing file or bad number.
// Returns false when it stopped early.
bool loadStore(Form1& f);

// Writes 1..30, count, max, key and hides the folder. Each file is replaced in one step.
void saveStore(Form1& f);

// The lines of a store file, or nothing when it is missing, unreadable or too large.
std::optional<std::vector<std::string>> readStoreLines(Form1& f, std::string_view name);

} // namespace kx::store
