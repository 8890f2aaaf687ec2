#include "core/store.h"

#include "core/data_folder.h"
#include "core/limit_rule.h"
#include "core/number_text.h"
#include "core/store_files.h"

namespace kx::store {
namespace {

constexpr std::string_view kLayoutLimit = "60";

// Every number of a store file in turn; nothing at all when the file is missing or any line is not a
// 16-bit number, so that a damaged file never half-loads.
template <typename Each> void readNumbers(Form1& f, std::string_view name, Each each) {
    const auto lines = readStoreLines(f, name);
    if (!lines) return;
    std::vector<std::int16_t> numbers;
    for (const auto& line : *lines) {
        const auto number = textToInt16(line);
        if (!number) return;
        numbers.push_back(*number);
    }
    for (const auto number : numbers)
        each(number);
}

// Every line of `max` replaces the limit, so the last line wins and an empty file leaves it as it is.
void loadLimit(Form1& f) {
    if (const auto lines = readStoreLines(f, "max"))
        for (const auto& line : *lines)
            f.Text1.setText(line);
    if (!core::usableLimit(f.Text1.text())) f.Text1.setText(std::string(kLayoutLimit));
}

StoreFile slotFile(const Form1& f, int slot) {
    return {std::to_string(slot), numberForm(f.recent[slot])};
}
StoreFile countFile(const Form1& f) {
    return {"count", numberForm(f.count)};
}

bool unchangedOnDisk(Form1& f, const StoreFile& file) {
    return f.os.files.readText(f.savedir + file.name, kMaxStoreFileBytes) == file.text;
}

} // namespace

std::optional<std::vector<std::string>> readStoreLines(Form1& f, std::string_view name) {
    const auto text = f.os.files.readText(f.savedir + std::string(name), kMaxStoreFileBytes);
    if (!text) return std::nullopt;
    return splitLines(*text);
}

Loaded loadStore(Form1& f) {
    std::optional<std::int16_t> key;
    readNumbers(f, "key", [&](std::int16_t v) { key = v; });
    readNumbers(f, "count", [&](std::int16_t v) { f.count = v; });
    for (int slot = 1; slot <= kRingSlots; ++slot)
        readNumbers(f, std::to_string(slot), [&](std::int16_t v) { f.recent[slot] = v; });
    loadLimit(f);
    return {key == 1};
}

bool saveStore(Form1& f) {
    const std::string folder = dataFolderPath(f);
    if (!ensureDataFolder(f)) return false;
    f.os.files.setFolderNormal(folder);
    std::vector<StoreFile> changed;
    for (int slot = 1; slot <= kRingSlots; ++slot)
        changed.push_back(slotFile(f, slot));
    changed.push_back({"max", f.Text1.text() + "\r\n"});
    changed.push_back({"key", f.Check1.value() == 1 ? "1\r\n" : "0\r\n"});
    std::erase_if(changed, [&](const StoreFile& file) { return unchangedOnDisk(f, file); });
    changed.push_back(countFile(f)); // always, and last: it closes the set
    const bool saved = writeStoreFiles(f, changed);
    f.os.files.setFolderHidden(folder);
    return saved;
}

bool saveCommit(Form1& f) {
    const int slot = f.count - 1; // commit has just written it and moved count on
    const bool saved = slot >= 1 && slot <= kRingSlots && ensureDataFolder(f) &&
                       writeStoreFiles(f, {slotFile(f, slot), countFile(f)});
    if (!saved) showCannotSave(f);
    return saved;
}

void showCannotSave(Form1& f) {
    f.storeUnwritable = true;
    f.Label6.setText(cannotSaveHint(f));
}

} // namespace kx::store
