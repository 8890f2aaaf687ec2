#include "draw/upper_limit.h"

#include "core/limit_rule.h"
#include "core/message.h"
#include "core/number_text.h"
#include "core/store.h"

namespace kx::draw {
namespace {

// The limit saved at the last shut-down (the last line of `max`), when the draw can use it: a refused
// text must never come back from the store.
bool restoreStoredLimit(Form1& f) {
    const auto lines = store::readStoreLines(f, "max");
    if (!lines || lines->empty() || !core::usableLimit(lines->back())) return false;
    f.Text1.setText(lines->back());
    return true;
}

// Below 1 has its own message; a text that is not a number or a number above 32767 is simply improper.
std::string_view refusal(const Form1& f) {
    const auto limit = textToNumber(f.Text1.text());
    return limit && *limit < core::kSmallestLimit ? kLimitRefused : core::kBadLimit;
}

} // namespace

void text1LostFocus(Form1& f) {
    // Only limits the draw can use pass: any other would fail at some later tick, at random.
    if (!core::usableLimit(f.Text1.text())) {
        core::showMessage(f, refusal(f));
        // The restored value is not checked again; only the fallback goes on to the check below.
        if (restoreStoredLimit(f)) return;
        f.Text1.setText(std::string(kDefaultLimit));
    }
    const auto accepted = textToNumber(f.Text1.text());
    if (accepted && *accepted < core::kNoRepeatFrom) core::showMessage(f, kLimitMayRepeat);
}

} // namespace kx::draw
