/*
 * Loads the place file of a store's folder, clears folders that stand in its way, and saves it.
 * savePlace compares with the line that loadPlace kept, so an unchanged place costs no write.
 */
#include "store/place_file.h"

#include "store/store_files.h"

namespace kx::store {

PlaceOnDisk loadPlace(Folder d, bool ownsFolder) {
    const std::string path = d.savedir + std::string(kPlaceFile);
    // A write cut before its replace leaves the old file whole beside the new one's remains.
    if (ownsFolder) d.files.deleteFile(path + std::string(kNewSuffix));
    const auto text = d.files.readText(path, kMaxStoreFileBytes);
    PlaceOnDisk onDisk;
    onDisk.place = text ? parsePlaceLine(*text) : std::nullopt;
    if (onDisk.place) onDisk.line = *text;
    return onDisk;
}

void clearPlaceFoldersInTheWay(Folder d) {
    const std::string path = d.savedir + std::string(kPlaceFile);
    // A folder with the file's name or its .new name would block the write; only empty ones are
    // removed.
    for (const std::string& folder : {path, path + std::string(kNewSuffix)})
        if (d.files.folderExists(folder)) d.files.removeEmptyFolder(folder);
}

bool savePlace(Folder d, const PanelPlace& place, std::string& onDisk) {
    const std::string line = placeLine(place);
    // onDisk changes only after a write lands, so a failed save is tried again at the next one.
    if (line == onDisk) return true;
    if (!writeOneFile(d, {std::string(kPlaceFile), line})) return false;
    onDisk = line;
    return true;
}

} // namespace kx::store
