#include "draw/draw_engine.h"

#include "core/message.h"
#include "core/number_text.h"
#include "core/store.h"
#include "draw/upper_limit.h"

#include <algorithm>
#include <cmath>

namespace kx::draw {
namespace {

bool inRing(const Form1& f, std::int16_t number) {
    return std::find(f.recent.begin() + 1, f.recent.end(), number) != f.recent.end();
}

void continueRolling(Form1& f) {
    f.Timer1.setEnabled(true);
    f.Text1.setEnabled(false);
    f.Command1.setText(std::string(kCaptionStop));
}

} // namespace

bool candidateDraw(Form1& f) {
    for (;;) {
        f.os.random.reseed(f.os.clock.now().secondsSinceMidnight());
        const auto limit = upperLimit(f);
        if (!limit) return false;
        const double v = std::floor(f.os.random.next() * *limit) + 1;
        if (!(v >= -32768.0 && v <= 32767.0)) return false; // also catches NaN
        f.current = static_cast<std::int16_t>(v);
        const auto limitAgain = upperLimit(f);
        if (!limitAgain) return false;
        if (*limitAgain >= kNoRepeatFrom && inRing(f, f.current)) continue;
        f.Label3.setText(pattern00(f.current));
        return true;
    }
}

void commit(Form1& f) {
    f.Timer1.setEnabled(false);
    f.Text2.setText(f.Text2.text() + "\r\n" + f.Label3.text());
    f.Text2.setSelStart(utf16Length(f.Text2.text()));
    // 31 means slot 30 was written last; a damaged store can bring any other value, which restarts
    // the ring at slot 1 rather than writing outside it.
    if (f.count < 1 || f.count > kRingSlots) f.count = 1;
    f.recent[f.count] = f.current;
    ++f.count;
    f.Command1.setText(std::string(kCaptionContinue));
    f.Text1.setEnabled(true);
    store::saveCommit(f); // at once: a crash or a power cut must not take this draw with it
}

void drawErrorPath(Form1& f) {
    f.Timer1.setEnabled(false);
    f.self.setVisible(false);
    core::showMessage(f, kBadLimit);
    f.self.setVisible(true);
    f.os.widgets.showForm(f.model);
    f.Command1.setText(std::string(kCaptionContinue));
    f.Text1.setEnabled(true);
}

void timer1Tick(Form1& f) {
    if (!candidateDraw(f)) drawErrorPath(f);
}

void command1Click(Form1& f) {
    const auto limit = upperLimit(f);
    if (!limit || *limit < 1) {
        core::showMessage(f, limit ? kLimitBelowOne
                                   : kBadLimit); // a text that is not a number: nothing to draw from
        return;
    }
    if (!f.Timer1.enabled()) return continueRolling(f);
    // Stopped within the first tick after start-up: nothing has been drawn yet, so draw now rather
    // than commit the empty display.
    if (f.current == 0 && !candidateDraw(f)) return drawErrorPath(f);
    commit(f);
}

} // namespace kx::draw
