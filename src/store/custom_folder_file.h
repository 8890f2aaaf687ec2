// The custom-folder file dareri.txt beside the program, read as the editors of the day write it: the one
// reader of that file.
#pragma once

#include "platform/platform.h"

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

// What dareri.txt beside the program says about the data folder.
struct CustomFolderReading {
    // The folder it names (its last line that is not blank), absolute and in the form Windows keeps of it;
    // nothing when there is no such file, or it names none. A relative path is relative to the program's
    // folder; a path with a leading backslash stays on the program's drive.
    std::optional<std::string> folder;
    // The teacher wrote a dareri.txt that cannot be read as text (held by another program, too big for a
    // path, broken UTF-8 or UTF-16, binary): the draws go to the default folder, and the teacher is told.
    bool unreadable = false;
};

CustomFolderReading readCustomFolderFile(Shell& shell, Files& files);

// One line's folder as the teacher meant it: the blanks around it dropped, and one pair of double quotes
// around it too, as Explorer's "copy as path" puts them. Empty when the line names nothing.
std::string namedFolder(const std::string& line);

} // namespace kx::store
