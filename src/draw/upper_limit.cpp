#include "draw/upper_limit.h"

#include "core/limit_rule.h"
#include "core/message.h"
#include "core/number_text.h"
#include "core/store.h"
#include "draw/draw_engine.h"

namespace kx::draw {
namespace {

// The limit saved at the last shut-down: every line of the `max` file replaces the text, so the last
// line wins and an empty file leaves the text as it is. False when the file cannot be read.
bool restoreStoredLimit(Form1& f) {
    const auto lines = store::readStoreLines(f, "max");
    if (!lines) return false;
    for (const auto& line : *lines)
        f.Text1.setText(line);
    return true;
}

// Below 1 has its own message; a text that is not a number or a number above 32767 is simply improper.
std::string_view refusal(const Form1& f) {
    const auto limit = upperLimit(f);
    return limit && *limit < core::kSmallestLimit ? kLimitRefused : kBadLimit;
}

} // namespace

std::optional<double> upperLimit(const Form1& f) {
    return textToNumber(f.Text1.text());
}

void text1LostFocus(Form1& f) {
    // Only limits the draw can use pass: any other would fail at some later tick, at random.
    if (!core::usableLimit(f.Text1.text())) {
        core::showMessage(f, refusal(f));
        // The restored value is not checked again; only the fallback goes on to the check below.
        if (restoreStoredLimit(f)) return;
        f.Text1.setText(std::string(kDefaultLimit));
    }
    const auto accepted = upperLimit(f);
    if (accepted && *accepted < kNoRepeatFrom) core::showMessage(f, kLimitMayRepeat);
}

} // namespace kx::draw
