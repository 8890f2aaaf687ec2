// The custom-folder file dareri.txt beside the program, read as the editors of the day write it: the one
// reader of that file.
#pragma once

#include "core/form1.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx::store {

constexpr std::string_view kCustomFolderFile = "dareri.txt";

// The file's bytes as text: UTF-16 (little or big endian) after its byte-order mark; UTF-8 after its mark,
// or when the bytes are valid UTF-8 and not plain ASCII; else the code page of the store files (936).
// Nothing when the bytes are no text (broken UTF-8 after a mark, broken UTF-16).
std::optional<std::string> customFolderText(Files& files, std::string_view bytes);

// Its lines: CR LF, a lone LF and a lone CR each end a line, as each editor writes them.
std::vector<std::string> customFolderLines(std::string_view text);

// The folder that dareri.txt names (its last line that is not blank), absolute and in the form Windows
// keeps of it; nothing when there is no such file or it names none that can be used. A relative path is
// relative to the program's folder; a path with a leading backslash stays on the program's drive.
std::optional<std::string> customFolder(Form1& f);

} // namespace kx::store
