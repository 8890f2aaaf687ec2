// The presenter remote: Page Up, Page Down, Page Up, looked at as each key goes down or up (Timer2 is the
// switch), never consumed. The look only follows the gesture; what a completed gesture does is the program's
// (program/quick_draw.h).
#pragma once

#include "form/form1.h"
#include "form/rows.h"
#include "form/window_look.h"

#include <span>

namespace kx::remote {

using form::kHintDrawn; // the clicker's hint over the number it drew

constexpr std::string_view kRemoteHelp = "启用翻页笔遥控功能可以让教师在上课时直接用翻页笔遥控抽学号\r\n"
                                         "使用方法：依次按下翻页笔的↑键、↓键、↑键\r\n"
                                         "之后程序将会马上为您抽取一个学号并显示出来\r\n"
                                         "再次按↓键返回ppt并继续上课";

// The gesture's first Page Up and its last must come within this many seconds, or it starts again:
// ordinary paging spread over the lesson never adds up to a draw.
constexpr std::int16_t kGestureSeconds = 4;

// What the teacher did with the clicker.
enum class Gesture {
    Completed, // ↑ ↓ ↑: the second Page Up came up (the step is 6 now)
    Returned,  // the page key after a completed gesture came up (the step is 0 now)
};

void check1Click(Form1& f);               // Timer2 follows the check box
void setCheck1Value(Form1& f, int value); // sets the value and runs the click handler at once
// One look at the keys, as each key goes down or up and once more a moment later (Timer2's tick). A gesture
// is handled by its row of the program's table (Trigger::clicker) the moment its step is taken, in the middle
// of the look: what the row does (a message box, say) is seen by the rest of the look.
void timer2Tick(Form1& f);
void quicktimerTick(Form1& f); // one second of the gesture's time gone

// The clicker's switch (kept at once), its ？, and the gesture's seconds. What a gesture does is the quick
// draw's (program/quick_draw.h).
std::span<const Row> clickerRows();

} // namespace kx::remote
