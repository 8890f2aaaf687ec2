/*
 * Reads dareri.txt from the program's folder and turns it into one absolute folder path.
 * readCustomFolderFile reads the bytes; customFolderText picks the encoding from a byte-order mark
 * or from the bytes themselves and yields UTF-8; looksLikeText refuses control characters;
 * customFolderLines splits on any line end; namedFolder trims each line and strips one pair of
 * quotes. The last line that still names something is resolved against the program's folder. A
 * read or decode that fails gives no folder and sets unreadable instead.
 */
#include "store/custom_folder_file.h"

#include "platform/utf8.h"
#include "store/folder_path.h"
#include "store/store_files.h"

#include <algorithm>

namespace kx::store {
namespace {

constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

// Every surrogate in a pair, as an editor writes them; a broken pair is damage, not text.
bool wellPaired(std::u16string_view units) {
    // A high surrogate consumes the unit after it through the extra ++i, so a low surrogate that
    // the loop reaches on its own has no high before it. E.g. D83D DE00 passes, while DE00 alone
    // or D83D 0041 fails.
    for (std::size_t i = 0; i < units.size(); ++i) {
        const bool high = units[i] >= 0xD800 && units[i] <= 0xDBFF,
                   low = units[i] >= 0xDC00 && units[i] <= 0xDFFF;
        if (low) return false;
        if (!high) continue;
        if (i + 1 >= units.size() || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF) return false;
        ++i;
    }
    return true;
}

std::optional<std::string> fromUtf16(std::string_view bytes, bool littleEndian) {
    // An odd byte count cannot be whole code units, so it is not text.
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::u16string units;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]),
                   second = static_cast<unsigned char>(bytes[i + 1]);
        // Little endian puts the low byte first: bytes 41 00 give unit 0x0041, and big endian gets
        // the same unit from 00 41.
        units.push_back(static_cast<char16_t>(littleEndian ? first | second << 8 : first << 8 | second));
    }
    if (!wellPaired(units)) return std::nullopt;
    return utf16ToUtf8(units);
}

bool plainAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Text a teacher could have typed: no control characters but tabs and line ends (binary files have them).
bool looksLikeText(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t' && c != '\r' && c != '\n') || u == 0x7F;
    });
}

std::string trimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A folder named in dareri.txt, made absolute against the program's folder.
std::string resolveAgainst(const std::string& folder, const std::string& programFolder) {
    const std::string path = windowsFolderPath(folder);
    // Already rooted, with a drive or a server share, it is used as it is.
    if (rootLength(path) > 0) return path;
    // A path with one leading backslash and no drive takes the program's root: program folder
    // C:\Tools and \Data give C:\Data.
    if (path.starts_with("\\")) return programFolder.substr(0, rootLength(programFolder)) + path;
    return windowsFolderPath(joinPath(programFolder, path));
}

} // namespace

std::optional<std::string> customFolderText(Files& files, std::string_view bytes) {
    if (bytes.starts_with(kUtf16LittleEndianMark)) return fromUtf16(bytes.substr(2), true);
    if (bytes.starts_with(kUtf16BigEndianMark)) return fromUtf16(bytes.substr(2), false);
    if (bytes.starts_with(kUtf8Mark)) {
        bytes.remove_prefix(kUtf8Mark.size());
        if (!validUtf8(bytes)) return std::nullopt;
        return std::string(bytes);
    }
    // Plain ASCII is valid UTF-8 too, yet it goes to the code page conversion, so UTF-8 is chosen
    // only when the bytes hold some non-ASCII sequence that decodes.
    if (!plainAscii(bytes) && validUtf8(bytes)) return std::string(bytes);
    return files.fromStoreCodePage(bytes);
}

std::vector<std::string> customFolderLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            line += text[i];
            continue;
        }
        // A CR followed directly by LF is one line end, so "a\r\nb" gives two lines rather than
        // three with an empty one between.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.push_back(std::move(line));
        line.clear();
    }
    // A last line without a line end still counts, and a line end at the very end adds no empty
    // line.
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::string namedFolder(const std::string& line) {
    const std::string named = trimBlanks(line);
    // Only a matching pair at both ends is stripped; a lone quote stays, and a line of just two
    // quotes becomes empty and so names nothing.
    if (named.size() >= 2 && named.front() == '"' && named.back() == '"')
        return named.substr(1, named.size() - 2);
    return named;
}

CustomFolderReading readCustomFolderFile(Shell& shell, Files& files) {
    const std::string programFolder = shell.programFolder();
    const std::string file = joinPath(programFolder, kCustomFolderFile);
    // No file is the ordinary case: no folder, and not unreadable.
    if (!files.plainFileExists(file)) return {};
    const auto bytes = files.readBytes(file, kMaxStoreFileBytes);
    const auto text = bytes ? customFolderText(files, *bytes) : std::nullopt;
    // A read that fails, bytes that decode to nothing, or text with control characters all give no
    // folder with unreadable set.
    if (!text || !looksLikeText(*text)) return {.folder = std::nullopt, .unreadable = true};
    std::optional<std::string> folder;
    for (const auto& line : customFolderLines(*text)) // the last line that names something wins
        if (auto named = namedFolder(line); !named.empty()) folder = std::move(named);
    // A file of blank lines only names nothing and is not unreadable either.
    if (!folder) return {};
    return {.folder = resolveAgainst(*folder, programFolder), .unreadable = false};
}

} // namespace kx::store
