// The class list 名单.txt in the folder of a store: the students' names beside their numbers, as a teacher
// copies the columns 学号 and 姓名 out of Excel or WPS into Notepad, or types the names one a line. Read in
// whatever encoding Notepad saved it; a line it cannot read costs only that line.
#pragma once

#include "platform/platform.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kx::store {

constexpr std::string_view kClassListFile = "名单.txt";

// A list of a school's class fits many times over; anything larger is no list a teacher wrote.
constexpr std::size_t kMaxClassListBytes = 64 * 1024;
constexpr int kMaxClassListLines = 1000;
// The highest number a line may name: the largest limit the draw takes.
constexpr int kHighestListedNumber = 32767;

// What a class list says.
struct ClassList {
    std::map<int, std::string> names; // whole, by number; a number above the limit is kept, never drawn
    bool unreadable = false;     // the file is there but is no text (too large, held by a program, broken)
    int firstUnreadableLine = 0; // the first line (from 1) that is neither a name nor a number and a name
    int firstRepeatedNumber = 0; // the first number that two lines name: the last of them wins
    bool operator==(const ClassList&) const = default;
};

// The class list of the store in use as the program last read it, and from which file at which stamp: a save
// in Notepad changes the stamp, and the next look reads the list again.
struct ClassListInUse {
    ClassList list;
    std::string path;               // the file it was read from; empty before the first look
    std::optional<FileStamp> stamp; // that file's stamp when it was read; nothing: there was no file
};

// The lines of a list's text:
// - `学号<separator>姓名`: a number, then a Tab, spaces, a comma (, or ，) or 、, then the name up to the
// next
//   Tab (a further column copied with it is not the name);
// - a name alone: the student of that line's number, counted from the first line after a header;
// - a header (a first line with 学号 or 姓名 in it) is skipped;
// - a blank line, or a number without a name, gives no name.
// Anything else (a number followed by no separator, 0, a number above kHighestListedNumber, a control
// character) is an unreadable line, and so is every line beyond kMaxClassListLines.
ClassList parseClassList(std::string_view text);

// The list in the folder (ending in a backslash): empty when there is no file.
ClassList readClassList(Files& files, std::string_view folder);

// The list of the store in this folder read again when it is another store's than the one in use, its file
// came, went or changed (its stamp or size), or it could not be read last time (a program held it); nothing
// when the one in use is still the file's. Only the file's stamp is asked then: a look costs no read.
std::optional<ClassListInUse> changedClassList(Files& files, std::string_view folder,
                                               const ClassListInUse& inUse);

// The file the teacher opens to write the list: a header and the numbers 1 to the limit (no more than the
// reader reads), each with an empty name, in UTF-8 after its mark, CR LF, as Notepad shows it.
std::string classListTemplate(int limit);

// The first `count` characters of a name (the panel's room); the name itself when it is not longer.
std::string firstCharacters(std::string_view name, std::size_t count);

} // namespace kx::store
