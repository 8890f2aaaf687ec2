/*
 * Decides the data folder kept in Form1::savedir and checks it. chooseDataFolder sets savedir, and
 * dataFolderPath, ensureDataFolder, dataFolderWritable, removeLeftoverProbe and cannotSaveHint all
 * read it, so it must run first. shortenPath, with columnsOf and tailOf, fits a path into a column
 * budget for the hint line.
 */
#include "core/data_folder.h"

#include "core/custom_folder_file.h"
#include "core/folder_path.h"

#include <algorithm>

namespace kx::store {
namespace {

constexpr std::string_view kDefaultDataDir = "D:\\DAreri\\";
constexpr std::string_view kCustomLeaf = "Dareri";
constexpr std::string_view kProbeFile = "probe.tmp";

// An ASCII byte counts one column, a UTF-8 lead byte (0xC0 and up) counts two, and continuation
// bytes (0x80..0xBF) count nothing. For example, "C:\数据" gives 3 + 2 + 2 = 7.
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
    // Steps back one whole sequence at a time and stops before the sequence that would overflow.
    // For "abc数" in 3 columns: "数" is 2, "c数" is 3, and "bc数" is 4, so the result is "c数". A
    // budget of zero or less gives "".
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
    // The default on D: is kept only when D: is removable or fixed; otherwise the folder goes
    // under the profile folder.
    f.savedir = std::string(kDefaultDataDir);
    f.dDriveType = f.os.shell.driveType("d:");
    if (f.dDriveType != DriveType::Removable && f.dDriveType != DriveType::Fixed)
        f.savedir = f.os.shell.profileFolder() + "\\DAreri\\";

    const auto custom = readCustomFolderFile(f);
    f.customFolder = custom.folder.has_value();
    f.customFolderUnreadable = custom.unreadable;
    // A custom folder overrides both defaults, and the data goes into a Dareri subfolder of the
    // named folder rather than the folder itself.
    if (custom.folder) f.savedir = joinPath(*custom.folder, kCustomLeaf) + "\\";
}

std::string dataFolderPath(const Form1& f) {
    const std::string& dir = f.savedir;
    // The size check keeps a lone "\" as it is, so the result is never empty.
    if (dir.size() > 1 && dir.back() == '\\') return dir.substr(0, dir.size() - 1);
    return dir;
}

bool ensureDataFolder(Form1& f) {
    const std::string folder = dataFolderPath(f);
    // A file with the folder's name makes this return false at once and is left alone.
    if (f.os.files.fileExists(folder)) return false;
    // Each pass takes the path up to the next backslash after the root and creates that level if
    // it is missing. When find returns npos, substr gives the whole path as the last level. Failed
    // creations are not checked here; only the final folderExists decides the result.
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
    // deleteFile is evaluated first, so it runs even when the write failed, and a partly written
    // probe does not stay behind.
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
    // The head keeps the root followed by "\...". left is what the tail may still use, and it can
    // be negative when the root alone is too wide.
    const std::string head = path.substr(0, rootLength(path)) + "\\...";
    const int left = columns - columnsOf(head);
    // Whole trailing folders while they fit, else the end of the last one.
    std::string tail;
    // Grows the tail one trailing folder at a time, each piece starting with its backslash, and
    // stops at the first piece that no longer fits or reaches into the root.
    for (std::size_t cut = path.size(); cut != std::string::npos && cut > rootLength(path);) {
        const auto slash = path.rfind('\\', cut - 1);
        if (slash == std::string::npos || slash < rootLength(path)) break;
        const std::string candidate = path.substr(slash);
        if (columnsOf(candidate) > left) break;
        tail = candidate;
        cut = slash;
    }
    if (!tail.empty()) return head + tail;
    // A network share is where the teacher looks first: its "\\server\share" stays whole when it fits.
    if (path.starts_with("\\\\") && left >= 0) return head;
    // When not even the last folder fits, it falls back to "..." plus as many final characters as
    // fit in the remaining columns.
    return "..." + tailOf(path, columns - 3);
}

} // namespace kx::store
