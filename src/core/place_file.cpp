/*
 * Keeps f.place and f.placeOnDisk in step with the place file in savedir. loadPlace reads both,
 * and savePlace writes only when the line differs from placeOnDisk, then records what it wrote. A
 * second instance never deletes or writes.
 */
#include "core/place_file.h"

#include "core/store_files.h"

namespace kx::store {

void loadPlace(Form1& f) {
    const std::string path = f.savedir + std::string(kPlaceFile);
    // A write cut before its replace leaves the old file whole beside the new one's remains.
    if (!f.secondInstance) f.os.files.deleteFile(path + ".new");
    const auto text = f.os.files.readText(path, kMaxStoreFileBytes);
    f.place = text ? parsePlaceLine(*text) : std::nullopt;
    // placeOnDisk holds the file's text only when it parsed. A damaged file therefore never equals
    // a line, and it is rewritten at the first save after f.place is set.
    f.placeOnDisk = f.place ? *text : std::string();
}

void clearPlaceFoldersInTheWay(Form1& f) {
    const std::string path = f.savedir + std::string(kPlaceFile);
    for (const std::string& folder : {path, path + ".new"})
        if (f.os.files.folderExists(folder)) f.os.files.removeEmptyFolder(folder);
}

bool savePlace(Form1& f) {
    if (!f.place || f.secondInstance) return true;
    const std::string line = placeLine(*f.place);
    if (line == f.placeOnDisk) return true;
    if (!writeOneFile(f, {std::string(kPlaceFile), line})) return false;
    f.placeOnDisk = line;
    return true;
}

} // namespace kx::store
