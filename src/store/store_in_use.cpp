#include "store/store_in_use.h"

#include "platform/file_names.h"
#include "platform/utf8.h"
#include "store/classes.h"
#include "store/draw_record.h"
#include "store/store_files.h"
#include "values/number_text.h"

#include <algorithm>

namespace kx::store {

void Stores::setDataFolder(std::string savedir) {
    savedir_ = std::move(savedir);
    inUse_ = {savedir_, std::nullopt, {}};
    left_.clear();
}

Folder Stores::dataFolder() {
    if (inUse_.keepsDataFolderSettings()) return inUseFolder();
    return {files_, savedir_, left_[savedir_]};
}

Folder Stores::inUseFolder() {
    return {files_, inUse_.folder, inUse_.notes, inUse_.keepsDataFolderSettings()};
}

Folder Stores::settingFolder(SettingHome home) {
    return home == SettingHome::DataFolder ? dataFolder() : inUseFolder();
}

void Stores::use(const std::optional<std::string>& className) {
    std::string folder = className ? classFolderPath(savedir_, *className) : savedir_;
    left_[inUse_.folder] = std::move(inUse_.notes);
    auto taken = left_.extract(folder);
    inUse_ = {std::move(folder), className, taken ? std::move(taken.mapped()) : StoreNotes{}};
}

void Stores::renameClass(const std::string& old, const std::string& name) {
    const std::string newFolder = classFolderPath(savedir_, name);
    left_.erase(newFolder);
    if (inUse_.className == old) {
        inUse_.folder = newFolder;
        inUse_.className = name;
    } else if (auto notes = left_.extract(classFolderPath(savedir_, old))) {
        notes.key() = newFolder;
        left_.insert(std::move(notes));
    }
}

void Stores::forget(const std::string& folder) {
    if (folder == inUse_.folder) inUse_.notes = {};
    left_.erase(folder);
}

Values Stores::load(bool finishCutSave) {
    if (finishCutSave) finishWhatACutLeft(inUseFolder()); // a switch also checks a class's folder for writes
    const Values loaded = storedValues();
    inUse_.notes.asLoaded = storeFileTexts(inUseFolder(), loaded);
    return loaded;
}

Values Stores::storedValues() {
    Values stored = loadStore(inUseFolder(), Values{});
    // A setting's file that is missing or cannot be used gives its default (a stored limit the draw cannot
    // use, the default limit).
    forEachSetting([&](const auto& setting) {
        stored.*setting.held = storedSetting(setting).value_or(setting.defaultValue);
    });
    return stored;
}

bool Stores::saveAtClose(const Values& values) {
    bool saved = saveStore(inUseFolder(), values);
    forEachSetting([&](const auto& setting) {
        if (!keptBy(setting, inUse_.keepsDataFolderSettings())) saveSetting(values, setting);
    });
    // The stores left during the lesson while they could not be written: what they still owe goes now.
    for (auto& [folder, notes] : left_) {
        const Folder left{files_, folder, notes, folder == savedir_};
        saved = writeWithOwed(left, {}) && saved;
        appendToRecord(left);
    }
    return saved;
}

bool Stores::saveCommit(const Values& values) {
    const int slot = values.count - 1; // the commit has just written it and moved count on
    if (slot < 1 || slot > kRingSlots) return false;
    if (!writeWithOwed(inUseFolder(), {{std::to_string(slot), numberForm(values.recent[slot])},
                                       {std::string(kCountFile), numberForm(values.count)}}))
        return false;
    if (!inUse_.keepsDataFolderSettings()) writeWithOwed(dataFolder(), {});
    return true;
}

std::optional<std::string> loadCurrentClass(Folder d, const std::vector<std::string>& existing) {
    const auto bytes = d.files.readBytes(d.savedir + std::string(kClassFile), kMaxStoreFileBytes);
    if (!bytes) return std::nullopt;
    // UTF-8 after its mark, so that any name comes back; without the mark, code page 936, as builds before
    // wrote it.
    const std::string text =
        bytes->starts_with(kUtf8Mark) ? bytes->substr(kUtf8Mark.size()) : d.files.fromStoreCodePage(*bytes);
    const auto lines = splitLines(text);
    if (lines.size() != 1) return std::nullopt;
    const auto named = std::find_if(existing.begin(), existing.end(),
                                    [&](const std::string& e) { return sameFileName(e, lines.front()); });
    if (named == existing.end()) return std::nullopt;
    return *named;
}

bool saveCurrentClass(Folder d, const std::optional<std::string>& name) {
    if (!name) return d.files.deleteFile(d.savedir + std::string(kClassFile));
    const StoreFile file{std::string(kClassFile), std::string(kUtf8Mark) + *name + "\r\n", true};
    return ensureDataFolder(d) && writeOneFile(d, file);
}

} // namespace kx::store
