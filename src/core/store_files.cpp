#include "core/store_files.h"

#include <optional>

namespace kx::store {
namespace {

constexpr std::string_view kNewSuffix = ".new";

std::string pendingPath(const Form1& f, std::string_view name) {
    return f.savedir + std::string(name) + std::string(kNewSuffix);
}

// Every name a save may write, `count` last.
std::vector<std::string> storeFileNames() {
    std::vector<std::string> names;
    for (int slot = 1; slot <= kRingSlots; ++slot)
        names.push_back(std::to_string(slot));
    names.insert(names.end(), {"max", "key", "count"});
    return names;
}

// A ".new" file that a save wrote to its end: exactly one line, ending in CR LF.
bool wholeStoreLine(const std::optional<std::string>& text) {
    if (!text || text->size() < 2 || !text->ends_with("\r\n")) return false;
    return text->find_first_of("\r\n") == text->size() - 2;
}

void discardPending(Form1& f, const std::vector<std::string>& names) {
    for (const auto& name : names)
        f.os.files.deleteFile(pendingPath(f, name));
}

bool replaceAll(Form1& f, const std::vector<std::string>& names) {
    for (const auto& name : names)
        if (!f.os.files.replaceFile(pendingPath(f, name), f.savedir + name)) return false;
    return true;
}

} // namespace

bool writeStoreFiles(Form1& f, const std::vector<StoreFile>& files) {
    std::vector<std::string> written;
    for (const auto& file : files) {
        if (!f.os.files.writeTextFlushed(pendingPath(f, file.name), file.text)) {
            discardPending(f, written); // nothing replaced yet: the store stays all-old
            return false;
        }
        written.push_back(file.name);
    }
    return replaceAll(f, written);
}

void finishInterruptedSave(Form1& f) {
    std::vector<std::string> pending;
    bool allWhole = true;
    for (const auto& name : storeFileNames()) {
        if (!f.os.files.fileExists(pendingPath(f, name))) continue;
        pending.push_back(name);
        allWhole = allWhole && wholeStoreLine(f.os.files.readText(pendingPath(f, name), kMaxStoreFileBytes));
    }
    if (pending.empty()) return;
    // Without count.new the save was cut before its last write: the set is incomplete. A replace that
    // fails now leaves the rest waiting for the next start.
    if (allWhole && pending.back() == "count") {
        replaceAll(f, pending);
        return;
    }
    discardPending(f, pending);
}

} // namespace kx::store
