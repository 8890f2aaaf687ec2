// The stores of the data folder as a run uses them: the store in use (the data folder's own, or a class's),
// and what is remembered of each store this run used and left. One load brings a store into use, at start-up
// and at a switch; one save (store::saveStore, of inUseFolder()) writes it, at a switch and at the close.
#pragma once

#include "platform/platform.h"
#include "store/folder.h"
#include "store/settings.h"
#include "store/store.h"
#include "store/store_values.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx::store {

// Which class's store is in use is remembered between runs in the one line of the file `class` in the data
// folder.
constexpr std::string_view kClassFile = "class";

// The class that `class` names when it is one of `existing`; nothing (the data folder's own store) when the
// file is missing or damaged or names a class that is gone. The file is UTF-8 after its byte order mark, or
// code page 936 without it (as builds before wrote it).
std::optional<std::string> loadCurrentClass(Folder dataFolder, const std::vector<std::string>& existing);

// Remembers the current class in one step, in UTF-8 with its mark, so that a name of any characters is found
// again; nothing: the data folder's own store (the file goes).
bool saveCurrentClass(Folder dataFolder, const std::optional<std::string>& name);

// The store the panel draws into.
struct StoreInUse {
    std::string folder;                   // ending in a backslash: the data folder, or its "班级\<name>\"
    std::optional<std::string> className; // nothing: the data folder's own store
    StoreNotes notes;                     // what is remembered of it between saves
    // The data folder's own store keeps the data folder's settings (the clicker switch) with its ring.
    bool keepsDataFolderSettings() const { return !className; }
};

// The data folder, the store in use and the notes of the stores left. A store left while its writes failed
// still owes them: its notes are kept, so that its next use or the close writes them, and what is true of
// one folder (its record ends whole, a ".new" left behind) is never taken for another's.
class Stores {
  public:
    explicit Stores(Files& files) : files_(files) {}
    Stores(const Stores&) = delete;
    Stores& operator=(const Stores&) = delete;

    // The data folder as start-up chose it (ending in a backslash): its own store is in use, nothing is
    // remembered of any store.
    void setDataFolder(std::string savedir);
    const std::string& savedir() const { return savedir_; }
    const StoreInUse& inUse() const { return inUse_; }
    // The class whose store is in use; nothing: the data folder's own store.
    const std::optional<std::string>& className() const { return inUse_.className; }

    // The data folder (the clicker switch, the place, `class`) with what is remembered of its own store.
    Folder dataFolder();
    // The store in use (the ring, `count`, `max`, the record of draws).
    Folder inUseFolder();

    // This class's store (nothing: the data folder's own) is in use from now on; what is remembered of the
    // store left is kept, and what was remembered of the store taken comes back with it.
    void use(const std::optional<std::string>& className);
    // A class's folder renamed: what is remembered of it goes with it (the close would make the old folder
    // again for it), and a store remembered under the new name before is forgotten.
    void renameClass(const std::string& old, const std::string& name);
    // Nothing is remembered of this folder any more (its class went to the Recycle Bin, or is made anew).
    void forget(const std::string& folder);

    // The one load: the store in use over an empty one, after the save of it that a cut interrupted is
    // finished and a write check's leftover removed (`finishCutSave`; a second copy of the program leaves
    // the store alone). A setting the store does not keep comes from its own store (the clicker switch from
    // the data folder while a class is in use). Remembered as loaded.
    Values load(bool finishCutSave);
    // The close: the store in use as a switch saves it (store::saveStore), the settings it does not keep into
    // their own store, and what the stores left still owe. False when something this lesson changed could
    // not be stored.
    bool saveAtClose(const Values& values);
    // A commit into the store in use: the ring slot just written (the one before `count`) and `count`, with
    // what the store still owes (store::writeWithOwed), so that a crash or a power cut loses at most the draw
    // in progress. While a class is in use, one that lands also writes what the data folder's own store
    // still owes (a clicker switch that could not be written). False when any of it failed.
    bool saveCommit(const Values& values);

    // A setting as its store keeps it; nothing when its file is missing or cannot be used.
    template <class T> std::optional<T> storedSetting(const Setting<T>& setting) {
        return store::storedSetting(settingFolder(setting.home), setting);
    }
    // A setting the teacher has just changed, written at once into its store (store::saveSetting).
    template <class T> void saveSetting(const Values& values, const Setting<T>& setting) {
        store::saveSetting(settingFolder(setting.home), values, setting.file);
    }

  private:
    Folder settingFolder(SettingHome home);
    // The values of the store in use as this run last held them: its ring and `count`, and each setting
    // from the store that keeps it.
    Values storedValues();

    Files& files_;
    std::string savedir_;
    StoreInUse inUse_;
    std::map<std::string, StoreNotes> left_; // by folder; never the store in use
};

} // namespace kx::store
