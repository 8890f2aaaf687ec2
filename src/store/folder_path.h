// Folder paths as Windows reads them: which part names the drive, and the form Windows keeps of a path.
#pragma once

#include <string>
#include <string_view>

namespace kx::store {

// Length of the part of a path that names its drive: "C:" or "\\server\share"; 0 for none.
std::size_t rootLength(std::string_view path);

// The path as Windows keeps it: forward slashes as backslashes, each folder name without the spaces and
// dots at its end (Windows drops them from the last name of a path, so a folder created as "class " is
// "class"), no empty names, no backslash at the end. "." and ".." stay as they are.
std::string windowsFolderPath(std::string_view path);

// A folder and a name below it, joined by one backslash.
std::string joinPath(std::string_view folder, std::string_view name);

} // namespace kx::store
