// The presenter remote: Page Up, Page Down, Page Up polled every 25 ms, never consumed.
#pragma once

#include "core/form1.h"

namespace kx::remote {

constexpr std::string_view kHintDrawn = "已生成随机数，按[下翻页]键返回并继续";

void check1Click(Form1& f);               // Timer2 follows the check box
void check1Toggled(Form1& f);             // the teacher ticked or cleared the box: also kept at once
void setCheck1Value(Form1& f, int value); // sets the value and runs the click handler at once
void timer2Tick(Form1& f);
void quick(Form1& f); // the quick draw at the second Page Up: draws and commits at once

} // namespace kx::remote
