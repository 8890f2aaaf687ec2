#include "draw/draw_engine.h"

#include "form/layout.h"
#include "form/message.h"
#include "form/window_look.h"
#include "names/student_name.h"
#include "store/draw_record.h"
#include "store/store.h"
#include "values/limit_rule.h"
#include "values/number_text.h"

#include <algorithm>
#include <cmath>

namespace kx::draw {
namespace {

// How many of the most recent commits a draw under this limit avoids: the last 30, but never so many that
// fewer than 5 numbers are left to draw from. With one or two numbers left (a limit of 31 or 32) each cycle
// of draws would repeat the one before it in order, and every student could count to their turn.
int excludedRecent(double limit) {
    const double window = std::min<double>(kRingSlots, limit - values::kFewestCandidates);
    return window > 0 ? static_cast<int>(window) : 0;
}

// Whether the number is among the last `window` commits. The slot before `count` holds the newest, and the
// ring runs back from there; with `count` 1 (or a value no commit leaves) the newest is slot 30, as the next
// commit starts again at slot 1.
bool inRecent(const Form1& f, std::int16_t number, int window) {
    int slot = f.count >= 2 && f.count <= kRingSlots + 1 ? f.count - 1 : kRingSlots;
    for (int seen = 0; seen < window; ++seen) {
        if (f.recent[slot] == number) return true;
        slot = slot > 1 ? slot - 1 : kRingSlots;
    }
    return false;
}

// A number the draw may commit under this limit: one that floor(r * N) + 1 can give, and none of the most
// recent commits (see excludedRecent).
bool acceptable(const Form1& f, std::int16_t number, double limit) {
    if (number < 1 || number - 1 >= limit) return false;
    return !inRecent(f, number, excludedRecent(limit));
}

// The number on display is committed as it stands only when it was drawn for this round and the limit now in
// the box still allows it: the box may have been changed while the digits stood still.
bool displayCommittable(Form1& f) {
    const auto limit = f.typedLimit().usable;
    return f.drawnSinceCommit && limit && acceptable(f, f.current, *limit);
}

// Stopped: the digits stand still, the button offers to roll again, the limit can be edited.
void showStopped(Form1& f) {
    f.Timer1.setEnabled(false);
    f.Command1.setText(std::string(kCaptionContinue));
    f.Text1.setEnabled(true);
}

// Stops before the message, so that no tick runs behind it, and leaves the box open for a usable limit.
void refuseLimit(Form1& f, std::string_view message) {
    showStopped(f);
    form::showMessage(f, message);
}

// The draw's line in the record, with the limit it was drawn under and the student's name while the class
// list names students.
std::string recordLineOfDraw(Form1& f, const std::optional<std::string>& name) {
    const auto limit = f.typedLimit().usable;
    const int drawnUnder = limit ? static_cast<int>(*limit) : 0;
    const store::RecordedName recorded = name ? store::RecordedName(*name) : std::nullopt;
    return store::recordLine(f.os.clock.now(), f.current, drawnUnder, recorded);
}

} // namespace

bool candidateDraw(Form1& f) {
    for (;;) {
        f.os.random.reseed(f.os.clock.now().secondsSinceMidnight());
        const auto limit = f.typedLimit().usable;
        if (!limit) return false;
        const auto drawn = static_cast<std::int16_t>(std::floor(f.os.random.next() * *limit) + 1);
        if (!acceptable(f, drawn, *limit)) continue;
        f.current = drawn;
        f.drawnSinceCommit = true;
        f.Label3.setText(pattern00(drawn));
        return true;
    }
}

void commit(Form1& f) {
    f.Timer1.setEnabled(false);
    names::lookAtClassList(f); // a list saved a moment ago counts; the usual look asks only its stamp
    const auto name = names::nameOf(f, f.current);
    if (name) f.studentName.setText(names::panelName(*name));
    f.Text2.setText(f.Text2.text() + "\r\n" + names::historyLine(f.Label3.text(), name));
    f.Text2.setSelStart(utf16Length(f.Text2.text()));
    // 31 means slot 30 was written last; a damaged store can bring any other value, which restarts
    // the ring at slot 1 rather than writing outside it.
    if (f.count < 1 || f.count > kRingSlots) f.count = 1;
    f.recent[f.count] = f.current;
    ++f.count;
    f.drawnSinceCommit = false;
    showStopped(f);
    // At once: a crash or a power cut must not take this draw with it. The hint line tells whether it could.
    const bool saved = f.stores.saveCommit(f.storeValues());
    if (!saved) form::showCannotSave(f);
    if (saved && f.storeUnwritable) form::showCanSaveAgain(f); // the store took a write again
    // Its line in the record, right after the store's write: a record that cannot be written never stops or
    // fails the draw.
    if (!store::appendToRecord(f.storeFolder(), recordLineOfDraw(f, name))) return form::showRecordFailed(f);
    if (f.recordUnwritable) form::showRecordWritten(f); // the warning of a line that failed before goes
}

void rollDigits(Form1& f, bool afresh) {
    if (afresh) {
        f.drawnSinceCommit = false;
        f.Label3.setText(layout::mainWindowDesign(ControlId::Label3).text);
    }
    if (!f.studentName.text().empty()) f.studentName.setText(""); // no name beside digits that roll
    f.Timer1.setEnabled(true);
    f.Text1.setEnabled(false);
    f.Command1.setText(std::string(kCaptionStop));
}

void drawErrorPath(Form1& f) {
    f.Timer1.setEnabled(false);
    f.self.setVisible(false);
    form::showMessage(f, values::kBadLimit);
    f.self.setVisible(true);
    showStopped(f);
}

void timer1Tick(Form1& f) {
    if (!candidateDraw(f)) drawErrorPath(f);
}

void command1Click(Form1& f) {
    const auto limit = f.typedLimit().number;
    if (!limit || *limit < values::kSmallestLimit)
        return refuseLimit(f,
                           limit ? kLimitBelowOne : values::kBadLimit); // not a number: nothing to draw from
    if (!f.Timer1.enabled()) return rollDigits(f, false);
    // No fresh number on display (nothing drawn yet after start-up, or clicks faster than the ticks): draw
    // now rather than commit the empty display or the number committed last.
    if (!displayCommittable(f) && !candidateDraw(f)) return drawErrorPath(f);
    commit(f);
}

namespace {
constexpr Row kRows[] = {
    {Trigger::click(ControlId::Command1), command1Click},
    {Trigger::tick(TimerId::Timer1), timer1Tick},
};
} // namespace

std::span<const Row> engineRows() {
    return kRows;
}

} // namespace kx::draw
