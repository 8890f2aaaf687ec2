/*
 * Picks the data folder: the default on D: when D: is a removable or fixed drive, else a folder
 * under the user's profile. A folder named in dareri.txt overrides both, with its own leaf below
 * it.
 */
#include "store/data_folder.h"

#include "store/custom_folder_file.h"
#include "store/folder_path.h"

namespace kx::store {
namespace {

constexpr std::string_view kDefaultDataDir = "D:\\DAreri\\";
constexpr std::string_view kCustomLeaf = "Dareri";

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
    // E.g. a custom folder C:\X gives C:\X\Dareri\.
    if (custom.folder) choice.savedir = joinPath(*custom.folder, kCustomLeaf) + "\\";
    return choice;
}

std::string dataFolderPath(std::string_view dir) {
    // Only one trailing backslash goes, and never from a one-character path such as a lone
    // backslash.
    if (dir.size() > 1 && dir.back() == '\\') return std::string(dir.substr(0, dir.size() - 1));
    return std::string(dir);
}

} // namespace kx::store
