// The settings the teacher changes on the panel, each declared once: the store file that keeps it, its value
// when the file is missing or holds what cannot be used, which store keeps it, how the file's lines are read
// and its text written, and where a store's values hold it. Loading a store, saving it, a setting written at
// once when the teacher changes it, and the close all go by these declarations.
#pragma once

#include "store/store_values.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx::store {

// Which store keeps a setting.
enum class SettingHome {
    StoreInUse, // each store its own, with its ring: a class's limit is the class's
    DataFolder, // the teacher's, whichever store is in use: only the data folder's own store has its file
};

template <class T> struct Setting {
    std::string_view file; // the store file
    T defaultValue;        // when the file is missing or cannot be used
    SettingHome home;
    // The value the file's lines hold; nothing when they cannot be used (the file is then taken as missing).
    std::optional<T> (*read)(const std::vector<std::string>& lines);
    std::string (*write)(const T& value); // the file's text: one line, ending in CR LF
    T Values::*held;                      // where a store's values hold it
};

// `max`: the last line, when the draw can use it (values/limit_rule.h).
std::optional<std::string> readLimit(const std::vector<std::string>& lines);
std::string limitText(const std::string& limit);
// `key`: on when its last line is 1; every line must be a number, so that a damaged file never half-loads.
std::optional<bool> readClickerSwitch(const std::vector<std::string>& lines);
std::string clickerSwitchText(const bool& on);

// The upper limit of the draw.
inline const Setting<std::string> kLimitSetting{
    "max", std::string(values::kDefaultLimit), SettingHome::StoreInUse, readLimit, limitText, &Values::limit};
// The clicker switch: the teacher's, so a class's store has no `key`.
inline const Setting<bool> kClickerSwitchSetting{
    "key", false, SettingHome::DataFolder, readClickerSwitch, clickerSwitchText, &Values::remoteOn};

// Calls `visit` with every setting, in the order a save writes their files.
template <class Visit> void forEachSetting(Visit&& visit) {
    visit(kLimitSetting);
    visit(kClickerSwitchSetting);
}

// The store keeps the setting's file: a setting of the data folder only the data folder's own store.
template <class T> bool keptBy(const Setting<T>& setting, bool dataFolderStore) {
    return setting.home == SettingHome::StoreInUse || dataFolderStore;
}

} // namespace kx::store
