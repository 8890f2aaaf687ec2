#include "program/rows.h"

#include "about/frm_about.h"
#include "draw/draw_engine.h"
#include "draw/upper_limit.h"
#include "names/student_name.h"
#include "program/classes.h"
#include "program/draw_hotkey.h"
#include "program/draw_stats.h"
#include "program/manage_classes.h"
#include "program/open_record.h"
#include "program/quick_draw.h"
#include "program/shutdown.h"
#include "program/start_with_windows.h"
#include "remote/key_sequence.h"
#include "window/clock.h"
#include "window/monitor_place.h"
#include "window/roll.h"

#include <vector>

namespace kx::program {
namespace {

// The polls report what they found, and the table says what that does.
void pollCursor(Form1& f) {
    if (const Row* row = rowFor(Trigger::cursor(window::pollTick(f)))) row->handle(f);
}

// The clock's tick is also the one that finds the start-up hold over: the cursor watch sleeps while the
// cursor is away, so the poll is asked here.
void clockTick(Form1& f) {
    window::clockTick(f);
    names::lookAtClassList(f); // a list saved in Notepad is there for the next draw
    if (window::startHoldRunsOut(f)) pollCursor(f);
}

constexpr Row kPolls[] = {
    {Trigger::tick(TimerId::Timer), pollCursor},
    {Trigger::tick(TimerId::timetimer), clockTick},
};

std::vector<Row> gather() {
    std::vector<Row> all;
    // The tray menu shows its items in this order: 班级, 移到下一个显示器, 打开抽取记录, 编辑名单, 抽取统计,
    // the two switches (快捷键抽号, 开机时启动), and 退出 last.
    for (const auto table : {classRows(), manageClassRows(), window::monitorRows(), openRecordRows(),
                             names::rows(), drawStatsRows(), drawHotkeyRows(), startWithWindowsRows(),
                             draw::engineRows(), draw::limitRows(), remote::clickerRows(), quickDrawRows(),
                             window::rollRows(), std::span<const Row>(kPolls), about::rows(), closeRows()})
        all.insert(all.end(), table.begin(), table.end());
    return all;
}

} // namespace

std::span<const Row> rows() {
    static const std::vector<Row> table = gather(); // made once, never changed
    return table;
}

const Row* rowFor(Trigger trigger) {
    return findRow(rows(), trigger);
}

} // namespace kx::program
