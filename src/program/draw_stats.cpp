#include "program/draw_stats.h"

#include "form/message.h"
#include "program/classes.h"
#include "store/class_list.h"
#include "store/classes.h"
#include "store/draw_record.h"
#include "store/store.h"
#include "store/store_files.h"
#include "values/limit_rule.h"

#include <cmath>
#include <string>

namespace kx::program {
namespace {

// Far beyond what a class writes in years (a line is about 30 bytes: 200,000 draws are 6 MB).
constexpr std::size_t kMaxRecordBytes = 32 * 1024 * 1024;

int wholeLimit(const std::optional<std::string>& text) {
    const auto usable = text ? values::usableLimit(*text) : std::nullopt;
    return usable ? static_cast<int>(std::floor(*usable)) : 0;
}

// The limit another store keeps, as its file on the disk holds it (the page only reads).
std::optional<std::string> storedLimit(Files& files, const std::string& folder, bool dataFolderStore) {
    store::StoreNotes notes;
    return store::storedSetting(store::Folder{files, folder, notes, dataFolderStore}, store::kLimitSetting);
}

// One store as the page is handed it. The store in use has its limit in the box (the one it draws with);
// another store has the limit it keeps.
stats::ClassRecord classRecord(Form1& f, const std::optional<std::string>& name) {
    const std::string& savedir = f.stores.savedir();
    const std::string folder = name ? store::classFolderPath(savedir, *name) : savedir;
    stats::ClassRecord c;
    c.name = name ? *name : std::string(kDefaultStoreItem);
    const bool inUse = name == f.stores.className();
    c.limit = inUse ? wholeLimit(f.Text1.text()) : wholeLimit(storedLimit(f.os.files, folder, !name));
    if (c.limit == 0) c.limit = wholeLimit(std::string(values::kDefaultLimit));
    c.recordBytes = f.os.files.readBytes(folder + std::string(store::kRecordFile), kMaxRecordBytes)
                        .value_or(std::string());
    // Read from the disk for every store alike, the one in use too: a list saved a moment ago, which the
    // panel's look once a second has not reached yet, is on the page.
    c.names = store::readClassList(f.os.files, folder).names;
    return c;
}

void showDrawStats(Form1& f) {
    const std::string path = f.stores.savedir() + std::string(kDrawStatsFile);
    const std::string page = stats::statsPage(classRecords(f), f.os.clock.now());
    if (!store::ensureDataFolder(f.dataFolder()) || !f.os.files.writeBytesFlushed(path, page))
        return form::showMessage(f, std::string(kDrawStatsUnwritten) + "\r\n" +
                                        store::dataFolderPath(f.stores.savedir()));
    if (!f.os.shell.openWithDefaultProgram(path))
        form::showMessage(f, std::string(kDrawStatsCannotOpen) + "\r\n" + path);
}

constexpr Row kRows[] = {
    {Trigger::trayItem(kDrawStatsItem), showDrawStats},
};

} // namespace

std::vector<stats::ClassRecord> classRecords(Form1& f) {
    std::vector<stats::ClassRecord> records;
    const auto& inUse = f.stores.className();
    records.push_back(classRecord(f, inUse));
    for (const std::string& name : store::listClasses(f.os.files, f.stores.savedir()))
        if (name != inUse) records.push_back(classRecord(f, name));
    if (inUse && f.os.files.fileExists(f.stores.savedir() + std::string(store::kRecordFile)))
        records.push_back(classRecord(f, std::nullopt));
    return records;
}

std::span<const Row> drawStatsRows() {
    return kRows;
}

} // namespace kx::program
