#include "draw/upper_limit.h"

#include "form/message.h"
#include "store/store.h"
#include "values/limit_rule.h"

namespace kx::draw {
namespace {

// The limit saved at the last shut-down, when the draw can use it: a refused text must never come back
// from the store.
bool restoreStoredLimit(Form1& f) {
    const auto stored = f.stores.storedSetting(store::kLimitSetting);
    if (stored) f.Text1.setText(*stored);
    return stored.has_value();
}

// Below 1 has its own message; a text that is not a whole number, or one above 32767, is simply improper.
std::string_view refusal(Form1& f) {
    const auto limit = f.typedLimit().number;
    return limit && *limit < values::kSmallestLimit ? kLimitRefused : values::kBadLimit;
}

} // namespace

void text1LostFocus(Form1& f) {
    // Only limits the draw can use pass: any other would fail at some later tick, at random.
    if (!f.typedLimit().usable) {
        form::showMessage(f, refusal(f));
        // The restored value is not checked again; only the fallback goes on to the check below.
        if (restoreStoredLimit(f)) return;
        f.Text1.setText(std::string(values::kDefaultLimit));
    } else {
        // Kept at once, so that a power cut keeps it and a later refusal restores it.
        if (!f.secondInstance) f.stores.saveSetting(f.storeValues(), store::kLimitSetting);
    }
    const auto accepted = f.typedLimit().number;
    if (accepted && *accepted < values::kNoRepeatFrom) form::showMessage(f, kLimitMayRepeat);
}

namespace {
constexpr Row kRows[] = {
    {Trigger::left(ControlId::Text1), text1LostFocus},
};
} // namespace

std::span<const Row> limitRows() {
    return kRows;
}

} // namespace kx::draw
