// A store's folder as the store's functions reach it: where it is, the files there, and what is remembered of
// them between two saves. store::Stores (store_in_use.h) keeps the paths and the notes and hands out these
// views.
#pragma once

#include "platform/platform.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace kx::store {

// What the program remembers of one store's folder between saves. Each store (the data folder's own and each
// class's) has its own: what is true of one folder says nothing of another.
struct StoreNotes {
    bool staleNewFiles = false; // a ".new" file could not be removed: the next save removes it first
    // Each store file's text as start-up left it: a file that cannot be stored but still holds this loses
    // nothing of the lesson, so the close does not claim that draws were lost.
    std::map<std::string, std::string> asLoaded;
    // The store files whose text a write could not put on disk (the folder read-only, the stick pulled),
    // with that text: the next save that lands writes them with its own files, and a load reads them
    // instead of the older text on disk.
    std::map<std::string, std::string> unsaved;
    bool recordEndsWhole = false; // the record of draws ends its last line: an append of this run landed
    bool recordFailed = false;    // the last line of this store's record could not be written
    // The lines of draws that the record could not take yet, oldest first, with their own times: they go
    // in before the next line that lands.
    std::deque<std::string> unwrittenLines;

    bool owesFiles() const { return !unsaved.empty(); }
    bool owesRecordLines() const { return !unwrittenLines.empty(); }
};

// The lines of draws kept for a record that cannot be written: more than a week of lessons. Past it the
// oldest go, so that a stick left out for a term cannot fill the memory.
constexpr std::size_t kMaxUnwrittenLines = 2000;

struct Folder {
    Files& files;
    const std::string& savedir; // always ending in a backslash
    StoreNotes& notes;
    // The data folder's own store keeps the data folder's settings (the clicker switch, `key`) with its ring;
    // a class's store does not: the switch belongs to the teacher, and stays in the data folder.
    bool keepsDataFolderSettings = true;
};

// savedir without its trailing backslash, as the file functions and the teacher see it.
std::string dataFolderPath(std::string_view savedir);

} // namespace kx::store
