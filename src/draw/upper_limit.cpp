#include "draw/upper_limit.h"

#include "core/message.h"
#include "core/number_text.h"
#include "core/store.h"
#include "draw/draw_engine.h"

namespace kx::draw {
namespace {

constexpr double kMinimumLimit = 1;

// The limit saved at the last shut-down: every line of the `max` file replaces the text, so the last
// line wins and an empty file leaves the text as it is. False when the file cannot be read.
bool restoreStoredLimit(Form1& f) {
    const auto lines = store::readStoreLines(f, "max");
    if (!lines) return false;
    for (const auto& line : *lines)
        f.Text1.setText(line);
    return true;
}

} // namespace

std::optional<double> upperLimit(const Form1& f) {
    return textToNumber(f.Text1.text());
}

void text1LostFocus(Form1& f) {
    const auto limit = upperLimit(f);
    if (!limit || *limit < kMinimumLimit) {
        core::showMessage(f, limit ? kLimitRefused : kBadLimit);
        // The restored value is not checked again; only the fallback goes on to the check below.
        if (restoreStoredLimit(f)) return;
        f.Text1.setText(std::string(kDefaultLimit));
    }
    const auto accepted = upperLimit(f);
    if (accepted && *accepted < kNoRepeatFrom) core::showMessage(f, kLimitMayRepeat);
}

} // namespace kx::draw
