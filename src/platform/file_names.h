// File and folder names as Windows compares them: without case, for every letter it knows a capital of, not
// only A to Z ("Éclair" and "éclair", "Ａ班" and "ａ班" are one folder). The logic compares class names so
// before it makes a folder, and the simulated file system finds its files so, as Windows does.
#pragma once

#include <string>
#include <string_view>

namespace kx {

// The name with each letter as its capital, as Windows upper-cases a name to compare it: one letter for one
// (a simple mapping: "ß" stays), and only characters of the Basic Multilingual Plane (one UTF-16 unit). The
// table covers the Latin letters (Latin-1, Latin Extended-A and -B, the Vietnamese ones), Greek, Cyrillic,
// Armenian, Roman numerals, circled and fullwidth letters; a letter outside it is compared as typed. Bytes
// that are not UTF-8 stay as they are.
std::string upperFileName(std::string_view utf8);

// Whether the two names are one name for Windows' file system.
bool sameFileName(std::string_view a, std::string_view b);

} // namespace kx
