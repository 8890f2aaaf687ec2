#include "store/data_folder.h"

#include "store/custom_folder_file.h"
#include "store/folder_path.h"

namespace kx::store {
namespace {

constexpr std::string_view kDefaultDataDir = "D:\\DAreri\\";
constexpr std::string_view kCustomLeaf = "Dareri";
constexpr std::string_view kProbeFile = "probe.tmp";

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

bool probeLeft(Folder d) {
    return d.files.fileExists(d.savedir + std::string(kProbeFile));
}

void removeLeftoverProbe(Folder d) {
    d.files.deleteFile(d.savedir + std::string(kProbeFile));
}

} // namespace kx::store
