// The hint line while the store in use cannot be written: the hint and the store's folder, shortened to fit,
// so that the teacher sees where the draws should have gone.
#pragma once

#include <string>
#include <string_view>

namespace kx::form {

constexpr std::string_view kCannotSaveHint = "数据无法保存";
constexpr int kHintPathColumns = 20; // what the hint line shows of a folder path at its design size

// The hint line's text while the store in this folder (ending in a backslash) cannot be written.
std::string cannotSaveHint(std::string_view folder);

// A path cut in the middle ("C:\...\teacher\DAreri") so that it takes at most `columns` columns; a
// character outside ASCII takes two.
std::string shortenPath(const std::string& path, int columns);

} // namespace kx::form
