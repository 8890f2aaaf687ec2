// The draw engine: rolling digits, the candidate draw with its no-repeat ring, and the commit.
#pragma once

#include "form/form1.h"
#include "form/rows.h"

namespace kx::draw {

constexpr std::string_view kCaptionStop = "停止！";
constexpr std::string_view kCaptionContinue = "继续！";
constexpr std::string_view kLimitBelowOne = "【随机数上限】不得小于1";

// One candidate draw, repeated until accepted; false when values::usableLimit refuses the limit (the
// caller owns the error path). On success current holds the number and Label3 shows it.
bool candidateDraw(Form1& f);

// Commits current (a number drawn since the last commit): stops rolling, appends it to the history box and
// writes it into the ring.
void commit(Form1& f);

// Rolling: the digits run, the button offers to stop, the limit waits. Afresh, as start-up leaves them: from
// the design's "00" with nothing drawn for this round yet, so that a Stop before the next tick draws anew
// rather than committing a number drawn for another store (a class switch).
void rollDigits(Form1& f, bool afresh);

// After a failed draw: stop, show the message with the window hidden, come back stopped.
void drawErrorPath(Form1& f);

void timer1Tick(Form1& f);
void command1Click(Form1& f);

// 停止！/继续！ and the rolling digits' timer.
std::span<const Row> engineRows();

} // namespace kx::draw
