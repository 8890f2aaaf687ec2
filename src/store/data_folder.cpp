#include "store/data_folder.h"

#include "store/custom_folder_file.h"
#include "store/folder_path.h"

#include <algorithm>

namespace kx::store {
namespace {

constexpr std::string_view kDefaultDataDir = "D:\\DAreri\\";
constexpr std::string_view kCustomLeaf = "Dareri";
constexpr std::string_view kProbeFile = "probe.tmp";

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

FolderChoice chooseDataFolder(Shell& shell, Files& files) {
    FolderChoice choice;
    choice.savedir = std::string(kDefaultDataDir);
    choice.dDriveType = shell.driveType("d:");
    if (choice.dDriveType != DriveType::Removable && choice.dDriveType != DriveType::Fixed)
        choice.savedir = shell.profileFolder() + "\\DAreri\\";

    const auto custom = readCustomFolderFile(shell, files);
    choice.custom = custom.folder.has_value();
    choice.customUnreadable = custom.unreadable;
    if (custom.folder) choice.savedir = joinPath(*custom.folder, kCustomLeaf) + "\\";
    return choice;
}

std::string dataFolderPath(std::string_view dir) {
    if (dir.size() > 1 && dir.back() == '\\') return std::string(dir.substr(0, dir.size() - 1));
    return std::string(dir);
}

bool ensureDataFolder(Folder d) {
    const std::string folder = dataFolderPath(d.savedir);
    if (d.files.fileExists(folder)) return false;
    for (std::size_t end = rootLength(folder);;) {
        end = folder.find('\\', end + 1);
        const std::string level = folder.substr(0, end);
        if (level.size() > rootLength(folder) && !d.files.folderExists(level)) d.files.createFolder(level);
        if (end == std::string::npos) break;
    }
    return d.files.folderExists(folder);
}

bool dataFolderWritable(Folder d) {
    if (!ensureDataFolder(d)) return false;
    d.files.setFolderHidden(dataFolderPath(d.savedir));
    const std::string probe = d.savedir + std::string(kProbeFile);
    const bool written = d.files.writeTextFlushed(probe, "\r\n");
    return d.files.deleteFile(probe) && written;
}

void removeLeftoverProbe(Folder d) {
    const std::string probe = d.savedir + std::string(kProbeFile);
    if (d.files.fileExists(probe)) d.files.deleteFile(probe);
}

std::string cannotSaveHint(std::string_view savedir) {
    return std::string(kCannotSaveHint) + "\r\n" + shortenPath(dataFolderPath(savedir), kHintPathColumns);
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
    // A network share is where the teacher looks first: its "\\server\share" stays whole when it fits.
    if (path.starts_with("\\\\") && left >= 0) return head;
    return "..." + tailOf(path, columns - 3);
}

} // namespace kx::store
