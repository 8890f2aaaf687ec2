#include "store/class_list.h"

#include "platform/utf8.h"
#include "store/custom_folder_file.h"

#include <algorithm>
#include <array>
#include <set>

namespace kx::store {
namespace {

constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80"; // what a Chinese input method types as a space
constexpr std::string_view kFullWidthComma = "\xEF\xBC\x8C";   // ，
constexpr std::string_view kEnumerationComma = "\xE3\x80\x81"; // 、
constexpr std::string_view kFullWidthDigitLead = "\xEF\xBC";   // ０..９ are EF BC 90..99

// What may stand between a number and its name: Excel's Tab, and what a teacher types instead.
constexpr std::array<std::string_view, 6> kSeparators{
    "\t", " ", ",", kIdeographicSpace, kFullWidthComma, kEnumerationComma};

// The length of the separator at the start of the text, 0 when it starts with none.
std::size_t separatorAt(std::string_view text) {
    for (const std::string_view separator : kSeparators)
        if (text.starts_with(separator)) return separator.size();
    return 0;
}

std::size_t blankAt(std::string_view text) {
    if (text.starts_with(' ') || text.starts_with('\t')) return 1;
    return text.starts_with(kIdeographicSpace) ? kIdeographicSpace.size() : 0;
}

std::size_t blankEndingAt(std::string_view text) {
    if (text.ends_with(' ') || text.ends_with('\t')) return 1;
    return text.ends_with(kIdeographicSpace) ? kIdeographicSpace.size() : 0;
}

// The text without the blanks around it (spaces, Tabs, ideographic spaces).
std::string_view trimBlanks(std::string_view text) {
    while (const std::size_t n = blankAt(text))
        text.remove_prefix(n);
    while (const std::size_t n = blankEndingAt(text))
        text.remove_suffix(n);
    return text;
}

// The first column of the text: up to its first Tab, without the blanks around it.
std::string_view firstColumn(std::string_view text) {
    return trimBlanks(text.substr(0, text.find('\t')));
}

// The value of the digit (0-9, or full width ０-９) at the start of the text and its length in bytes.
std::optional<std::pair<int, std::size_t>> digitAt(std::string_view text) {
    if (!text.empty() && text[0] >= '0' && text[0] <= '9') return std::pair{text[0] - '0', std::size_t{1}};
    if (text.size() >= 3 && text.starts_with(kFullWidthDigitLead)) {
        const auto last = static_cast<unsigned char>(text[2]);
        if (last >= 0x90 && last <= 0x99) return std::pair{last - 0x90, std::size_t{3}};
    }
    return std::nullopt;
}

bool holdsControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t') || u == 0x7F;
    });
}

bool isHeader(std::string_view line) {
    return line.find("学号") != std::string_view::npos || line.find("姓名") != std::string_view::npos;
}

// One line, as the rules read it.
struct ListLine {
    enum Kind { Blank, Numbered, NameAlone, Unreadable } kind = Blank;
    int number = 0;   // Numbered: the number it names
    std::string name; // Numbered (may be empty) and NameAlone
};

const ListLine kUnreadable{ListLine::Unreadable, 0, {}};

ListLine readLine(std::string_view line) {
    const std::string_view text = trimBlanks(line);
    if (text.empty()) return {};
    if (holdsControlCharacter(text)) return kUnreadable;
    std::size_t at = 0;
    int number = 0;
    while (const auto digit = digitAt(text.substr(at))) {
        number = std::min(number * 10 + digit->first, kHighestListedNumber + 1);
        at += digit->second;
    }
    if (at == 0) return {ListLine::NameAlone, 0, std::string(firstColumn(text))};
    if (number < 1 || number > kHighestListedNumber) return kUnreadable;
    std::string_view rest = text.substr(at);
    if (!rest.empty() && separatorAt(rest) == 0) return kUnreadable; // "17张三": no separator
    while (const std::size_t n = separatorAt(rest))
        rest.remove_prefix(n);
    return {ListLine::Numbered, number, std::string(firstColumn(rest))};
}

void noteUnreadable(ClassList& list, int lineNumber) {
    if (list.firstUnreadableLine == 0) list.firstUnreadableLine = lineNumber;
}

} // namespace

ClassList parseClassList(std::string_view text) {
    ClassList list;
    const auto lines = customFolderLines(text);
    int firstStudentLine = 1; // the line of student 1 for names alone: the one after a header
    bool anythingYet = false;
    std::set<int> named;
    for (int lineNumber = 1; lineNumber <= static_cast<int>(lines.size()); ++lineNumber) {
        if (lineNumber > kMaxClassListLines) {
            noteUnreadable(list, lineNumber);
            break;
        }
        const std::string& line = lines[static_cast<std::size_t>(lineNumber - 1)];
        if (!anythingYet && isHeader(line)) {
            firstStudentLine = lineNumber + 1;
            anythingYet = true;
            continue;
        }
        ListLine read = readLine(line);
        if (read.kind == ListLine::Blank) continue;
        anythingYet = true;
        if (read.kind == ListLine::Unreadable) {
            noteUnreadable(list, lineNumber);
            continue;
        }
        const int number = read.kind == ListLine::NameAlone ? lineNumber - firstStudentLine + 1 : read.number;
        if (!named.insert(number).second && list.firstRepeatedNumber == 0) list.firstRepeatedNumber = number;
        if (read.name.empty())
            list.names.erase(number); // the last line for a number wins, also when it leaves the name out
        else
            list.names[number] = std::move(read.name);
    }
    return list;
}

ClassList readClassList(Files& files, std::string_view folder) {
    const std::string path = std::string(folder) + std::string(kClassListFile);
    if (!files.fileExists(path)) return {};
    const auto bytes = files.readBytes(path, kMaxClassListBytes);
    const auto text = bytes ? customFolderText(files, *bytes) : std::nullopt;
    if (!text) {
        ClassList unreadable;
        unreadable.unreadable = true;
        return unreadable;
    }
    return parseClassList(*text);
}

std::optional<ClassListInUse> changedClassList(Files& files, std::string_view folder,
                                               const ClassListInUse& inUse) {
    const std::string path = std::string(folder) + std::string(kClassListFile);
    const auto stamp = files.fileStamp(path);
    if (path == inUse.path && stamp == inUse.stamp && !inUse.list.unreadable) return std::nullopt;
    return ClassListInUse{readClassList(files, folder), path, stamp};
}

std::string classListTemplate(int limit) {
    std::string text = std::string(kUtf8Mark) + "学号\t姓名\r\n";
    const int last = std::min(limit, kMaxClassListLines - 1); // the header is a line too
    for (int number = 1; number <= last; ++number)
        text += std::to_string(number) + "\t\r\n";
    return text;
}

std::string firstCharacters(std::string_view name, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t characters = 0; at < name.size() && characters < count; ++characters)
        do
            ++at;
        while (at < name.size() && (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80);
    return std::string(name.substr(0, at));
}

} // namespace kx::store
