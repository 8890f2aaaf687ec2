/*
 * Opens the record of draws of the store in use with the program Windows gives that file type,
 * through one tray-item row; a missing record and a refused open each get their own message.
 */
#include "program/open_record.h"

#include "form/message.h"
#include "store/draw_record.h"

#include <string>

namespace kx::program {
namespace {

void openRecord(Form1& f) {
    const std::string path = f.stores.inUse().folder + std::string(store::kRecordFile);
    // A missing file is checked first, so that "no record yet" is told apart from an open that
    // failed.
    if (!f.os.files.fileExists(path)) return form::showMessage(f, kNoRecordYet);
    // On a refused open, the path is added to the message so the teacher can find the file by
    // hand.
    if (!f.os.shell.openWithDefaultProgram(path))
        form::showMessage(f, std::string(kRecordCannotOpen) + "\r\n" + path);
}

constexpr Row kRows[] = {
    {Trigger::trayItem(kOpenRecordItem), openRecord},
};

} // namespace

std::span<const Row> openRecordRows() {
    return kRows;
}

} // namespace kx::program
