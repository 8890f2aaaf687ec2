#include "core/data_folder.h"

#include "core/number_text.h"
#include "core/store_files.h"

#include <algorithm>

namespace kx::store {
namespace {

constexpr std::string_view kDefaultDataDir = "D:\\DAreri\\";
constexpr std::string_view kCustomFolderFile = "dareri.txt";
constexpr std::string_view kCustomLeaf = "\\Dareri\\";
constexpr std::string_view kProbeFile = "probe.tmp";

// Length of the part of a path that names its drive: "C:" or "\\server\share"; 0 for none.
std::size_t rootLength(const std::string& path) {
    if (path.starts_with("\\\\")) {
        const auto serverEnd = path.find('\\', 2);
        if (serverEnd == std::string::npos) return path.size();
        const auto shareEnd = path.find('\\', serverEnd + 1);
        return shareEnd == std::string::npos ? path.size() : shareEnd;
    }
    return path.size() >= 2 && path[1] == ':' ? 2 : 0;
}

// Text a teacher could have typed: no control characters but tabs and line ends (binary files have them).
bool looksLikeText(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t' && c != '\r' && c != '\n') || u == 0x7F;
    });
}

std::string trimBlanks(std::string text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A folder named in dareri.txt, made absolute against the program's folder.
std::string resolveAgainst(std::string folder, const std::string& programFolder) {
    std::replace(folder.begin(), folder.end(), '/', '\\');
    if (rootLength(folder) > 0) return folder;
    if (folder.starts_with("\\")) return programFolder.substr(0, rootLength(programFolder)) + folder;
    return programFolder + "\\" + folder;
}

// The folder that dareri.txt names, or nothing when it names none that can be used.
std::optional<std::string> customFolder(Form1& f) {
    const std::string programFolder = f.os.shell.programFolder();
    const std::string file = programFolder + "\\" + std::string(kCustomFolderFile);
    if (!f.os.files.plainFileExists(file)) return std::nullopt;
    const auto text = f.os.files.readText(file, kMaxStoreFileBytes);
    if (!text || !looksLikeText(*text)) return std::nullopt;
    std::optional<std::string> folder;
    for (const auto& line : splitLines(*text)) // the last line that names something wins
        if (auto named = trimBlanks(line); !named.empty()) folder = std::move(named);
    if (!folder) return std::nullopt;
    return resolveAgainst(*folder, programFolder);
}

int columnsOf(std::string_view text) {
    int columns = 0;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80)
            ++columns;
        else if (u >= 0xC0)
            columns += 2; // the lead byte of a UTF-8 sequence
    }
    return columns;
}

// The last characters of text that fit in the columns, whole UTF-8 sequences only.
std::string tailOf(const std::string& text, int columns) {
    std::size_t start = text.size();
    while (start > 0) {
        std::size_t lead = start - 1;
        while (lead > 0 && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80)
            --lead;
        if (columnsOf(std::string_view(text).substr(lead)) > columns) break;
        start = lead;
    }
    return text.substr(start);
}

} // namespace

void chooseDataFolder(Form1& f) {
    f.savedir = std::string(kDefaultDataDir);
    f.dDriveType = f.os.shell.driveType("d:");
    if (f.dDriveType != DriveType::Removable && f.dDriveType != DriveType::Fixed)
        f.savedir = f.os.shell.profileFolder() + "\\DAreri\\";

    const auto custom = customFolder(f);
    f.customFolder = custom.has_value();
    if (custom) f.savedir = *custom + std::string(kCustomLeaf);
}

std::string dataFolderPath(const Form1& f) {
    const std::string& dir = f.savedir;
    if (dir.size() > 1 && dir.back() == '\\') return dir.substr(0, dir.size() - 1);
    return dir;
}

bool ensureDataFolder(Form1& f) {
    const std::string folder = dataFolderPath(f);
    if (f.os.files.fileExists(folder)) return false;
    for (std::size_t end = rootLength(folder);;) {
        end = folder.find('\\', end + 1);
        const std::string level = folder.substr(0, end);
        if (level.size() > rootLength(folder) && !f.os.files.folderExists(level))
            f.os.files.createFolder(level);
        if (end == std::string::npos) break;
    }
    return f.os.files.folderExists(folder);
}

bool dataFolderWritable(Form1& f) {
    if (!ensureDataFolder(f)) return false;
    f.os.files.setFolderHidden(dataFolderPath(f));
    const std::string probe = f.savedir + std::string(kProbeFile);
    const bool written = f.os.files.writeTextFlushed(probe, "\r\n");
    return f.os.files.deleteFile(probe) && written;
}

void removeLeftoverProbe(Form1& f) {
    const std::string probe = f.savedir + std::string(kProbeFile);
    if (f.os.files.fileExists(probe)) f.os.files.deleteFile(probe);
}

std::string cannotSaveHint(const Form1& f) {
    return std::string(kCannotSaveHint) + "\r\n" + shortenPath(dataFolderPath(f), kHintPathColumns);
}

std::string shortenPath(const std::string& path, int columns) {
    if (columnsOf(path) <= columns) return path;
    const std::string head = path.substr(0, rootLength(path)) + "\\...";
    const int left = columns - columnsOf(head);
    // Whole trailing folders while they fit, else the end of the last one.
    std::string tail;
    for (std::size_t cut = path.size(); cut != std::string::npos && cut > rootLength(path);) {
        const auto slash = path.rfind('\\', cut - 1);
        if (slash == std::string::npos || slash < rootLength(path)) break;
        const std::string candidate = path.substr(slash);
        if (columnsOf(candidate) > left) break;
        tail = candidate;
        cut = slash;
    }
    if (!tail.empty()) return head + tail;
    return "..." + tailOf(path, columns - 3);
}

} // namespace kx::store
