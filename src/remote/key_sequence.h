// The presenter remote: Page Up, Page Down, Page Up polled every 25 ms, never consumed.
#pragma once

#include "core/form1.h"

namespace kx::remote {

constexpr std::string_view kHintDrawn = "已生成随机数，按[下翻页]键返回并继续";

// The gesture's first Page Up and its last must come within this many seconds, or it starts again:
// ordinary paging spread over the lesson never adds up to a draw.
constexpr std::int16_t kGestureSeconds = 4;

void check1Click(Form1& f);               // Timer2 follows the check box
void check1Toggled(Form1& f);             // the teacher ticked or cleared the box: also kept at once
void setCheck1Value(Form1& f, int value); // sets the value and runs the click handler at once
void timer2Tick(Form1& f);
void quicktimerTick(Form1& f); // one second of the gesture's time gone
void quick(Form1& f);          // the quick draw at the second Page Up: draws and commits at once

} // namespace kx::remote
