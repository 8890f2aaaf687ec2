#include "store/store_files.h"

#include "store/folder_path.h"
#include "store/settings.h"

#include <algorithm>
#include <optional>

namespace kx::store {
namespace {

constexpr std::string_view kProbeFile = "probe.tmp"; // the write check's file

std::string pendingPath(Folder d, std::string_view name) {
    return d.savedir + std::string(name) + std::string(kNewSuffix);
}

// A ".new" file that a save wrote to its end: exactly one line, ending in CR LF.
bool wholeStoreLine(const std::optional<std::string>& text) {
    if (!text || text->size() < 2 || !text->ends_with("\r\n")) return false;
    return text->find_first_of("\r\n") == text->size() - 2;
}

// Deletes the ".new" files of the names, count.new first: without it, whatever a cut leaves of the rest
// is an incomplete set that the next start throws away, never one it completes. So that none waits to be
// taken for part of a later save, one that cannot even be deleted is tried again before the next save.
void discardPending(Folder d, std::vector<std::string> names) {
    std::stable_partition(names.begin(), names.end(), [](const std::string& n) { return n == kCountFile; });
    bool allGone = true;
    for (const auto& name : names)
        allGone = d.files.deleteFile(pendingPath(d, name)) && allGone;
    if (!allGone) d.notes.staleNewFiles = true;
}

std::vector<std::string> namesOf(const std::vector<StoreFile>& files) {
    std::vector<std::string> names;
    for (const auto& file : files)
        names.push_back(file.name);
    return names;
}

// What this store still owes the disk from writes that failed, in the order of a save (count last).
std::vector<StoreFile> owedFiles(Folder d) {
    std::vector<StoreFile> owed;
    for (const auto& name : storeFileNames(d))
        if (const auto text = d.notes.unsaved.find(name); text != d.notes.unsaved.end())
            owed.push_back({name, text->second});
    return owed;
}

} // namespace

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

std::vector<std::string> storeFileNames(bool dataFolderStore) {
    std::vector<std::string> names;
    for (int slot = 1; slot <= kRingSlots; ++slot)
        names.push_back(std::to_string(slot));
    forEachSetting([&](const auto& setting) {
        if (keptBy(setting, dataFolderStore)) names.push_back(std::string(setting.file));
    });
    names.push_back(std::string(kCountFile));
    return names;
}

std::vector<std::string> writeStoreFiles(Folder d, const std::vector<StoreFile>& files) {
    if (d.notes.staleNewFiles) {
        d.notes.staleNewFiles = false; // until one is left again
        discardPending(d, storeFileNames(d));
    }
    std::vector<std::string> written, failed;
    for (const auto& file : files) {
        d.notes.unsaved[file.name] = file.text; // owed until its replace lands
        (d.files.writeTextFlushed(pendingPath(d, file.name), file.text) ? written : failed)
            .push_back(file.name);
    }
    if (written.empty() || written.back() != kCountFile) {
        discardPending(d, written); // the set cannot be closed: nothing replaced, the store stays all-old
        return namesOf(files);
    }
    // In the order written, count last; a replace that fails costs only its own file.
    std::vector<std::string> notReplaced;
    for (const auto& name : written) {
        if (d.files.replaceFile(pendingPath(d, name), d.savedir + name))
            d.notes.unsaved.erase(name);
        else
            notReplaced.push_back(name);
    }
    if (!notReplaced.empty()) discardPending(d, notReplaced); // the ".new" files that could not be moved
    failed.insert(failed.end(), notReplaced.begin(), notReplaced.end());
    return failed;
}

bool writeWithOwed(Folder d, const std::vector<StoreFile>& files) {
    for (const auto& file : files)
        d.notes.unsaved[file.name] = file.text; // owed until it lands
    const auto owed = owedFiles(d);
    if (owed.empty()) return true;
    if (!ensureDataFolder(d)) return false;
    if (owed.back().name == kCountFile) return writeStoreFiles(d, owed).empty();
    bool allLanded = true; // settings alone: each in its own step
    for (const auto& file : owed) {
        if (writeOneFile(d, file))
            d.notes.unsaved.erase(file.name);
        else
            allLanded = false;
    }
    return allLanded;
}

bool writeOneFile(Folder d, const StoreFile& file) {
    const std::string pending = pendingPath(d, file.name);
    const bool written = file.asUtf8 ? d.files.writeBytesFlushed(pending, file.text)
                                     : d.files.writeTextFlushed(pending, file.text);
    if (written && d.files.replaceFile(pending, d.savedir + file.name)) return true;
    // One that cannot be removed must not be taken for part of the next save of the store's set.
    if (!d.files.deleteFile(pending)) d.notes.staleNewFiles = true;
    return false;
}

namespace {

// The store files whose ".new" a save cut short left in this folder, in the order of a save.
std::vector<std::string> pendingFiles(Folder d) {
    std::vector<std::string> pending;
    for (const auto& name : storeFileNames(d))
        if (d.files.fileExists(pendingPath(d, name))) pending.push_back(name);
    return pending;
}

// Finishes a save that was cut during its replaces, or throws away one that was cut while its ".new" files
// were written. Afterwards no ".new" file is left that could be removed.
void finishInterruptedSave(Folder d, std::vector<std::string> pending) {
    const bool allWhole = std::all_of(pending.begin(), pending.end(), [&](const std::string& name) {
        return wholeStoreLine(d.files.readText(pendingPath(d, name), kMaxStoreFileBytes));
    });
    // Without count.new the save was cut before its last write: the set is incomplete. A complete one is
    // replaced in its order (count last); what cannot be replaced is thrown away.
    if (allWhole && !pending.empty() && pending.back() == kCountFile) {
        std::vector<std::string> notReplaced;
        for (const auto& name : pending)
            if (!d.files.replaceFile(pendingPath(d, name), d.savedir + name)) notReplaced.push_back(name);
        pending = std::move(notReplaced);
    }
    discardPending(d, pending);
}

} // namespace

void finishWhatACutLeft(Folder d) {
    // A run that ended left nothing (the usual case): only whether each file is there is asked.
    if (auto pending = pendingFiles(d); !pending.empty()) finishInterruptedSave(d, std::move(pending));
    const std::string probe = d.savedir + std::string(kProbeFile);
    if (d.files.fileExists(probe)) d.files.deleteFile(probe);
}

bool clearFoldersInTheWay(Folder d) {
    bool clear = true;
    for (const auto& name : storeFileNames(d)) {
        const std::string path = pendingPath(d, name);
        if (d.files.folderExists(path) && !d.files.removeEmptyFolder(path)) clear = false;
    }
    return clear;
}

} // namespace kx::store
