#include "names/student_name.h"

#include "form/layout.h"
#include "form/message.h"
#include "form/window_look.h"
#include "store/class_list.h"
#include "store/folder.h"
#include "store/store_files.h"
#include "values/limit_rule.h"
#include "window/roll.h"

namespace kx::names {
namespace {

int templateLimit(Form1& f) {
    const auto limit = f.typedLimit().usable;
    return static_cast<int>(limit ? *limit : *values::usableLimit(values::kDefaultLimit));
}

} // namespace

void takeClassList(Form1& f, store::ClassListInUse read) {
    const std::string hintBefore = form::startHint(f);
    const float unrolledBefore = form::expandedHeight(f);
    f.classList = std::move(read);
    // Only the hint that the list decided changes: a warning that the store or the record cannot be written,
    // or the clicker's hint over a number, stays.
    if (f.Label6.text() == hintBefore) f.Label6.setText(form::startHint(f));
    // The name's row and the taller backdrop while the list names students; the unrolled panel takes the
    // height that goes with the list at once (a roll under way ends at it).
    const bool inUse = form::namesInUse(f);
    if (f.studentName.visible() != inUse) f.studentName.setVisible(inUse);
    const float unrolled = form::expandedHeight(f);
    const float backdrop =
        layout::mainWindowDesign(ControlId::Picture1).height + unrolled - layout::kExpandedHeight;
    if (f.Picture1.height() != backdrop) f.Picture1.setHeight(backdrop);
    if (unrolled == unrolledBefore || f.self.height() != unrolledBefore) return;
    f.self.setHeight(unrolled);
    window::cachePixelRect(f); // the cursor poll judges the panel by its new size
}

void lookAtClassList(Form1& f) {
    if (auto read = store::changedClassList(f.os.files, f.stores.inUse().folder, f.classList))
        takeClassList(f, std::move(*read));
}

std::optional<std::string> nameOf(const Form1& f, int number) {
    if (!form::namesInUse(f)) return std::nullopt;
    const auto& names = f.classList.list.names;
    const auto found = names.find(number);
    return found != names.end() ? found->second : std::string();
}

std::string panelName(std::string_view name) {
    return store::firstCharacters(name, kPanelNameLength);
}

std::string historyLine(std::string_view digits, const std::optional<std::string>& name) {
    if (!name || name->empty()) return std::string(digits);
    return std::string(digits) + " " + panelName(*name);
}

void editClassList(Form1& f) {
    const std::string path = f.stores.inUse().folder + std::string(store::kClassListFile);
    if (!f.os.files.fileExists(path)) {
        const bool made = store::ensureDataFolder(f.stores.inUseFolder()) &&
                          f.os.files.writeBytesFlushed(path, store::classListTemplate(templateLimit(f)));
        if (!made) return form::showMessage(f, std::string(kClassListCannotMake) + "\r\n" + path);
        lookAtClassList(f);
    }
    if (!f.os.shell.openWithDefaultProgram(path))
        form::showMessage(f, std::string(kClassListCannotOpen) + "\r\n" + path);
}

namespace {
constexpr Row kRows[] = {
    {Trigger::trayItem(kEditClassListItem), editClassList},
};
} // namespace

std::span<const Row> rows() {
    return kRows;
}

} // namespace kx::names
