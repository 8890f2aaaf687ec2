// The record of every draw: one line a committed number in 抽取记录.csv, for Excel and WPS, whole after any
// cut.
#include "program/open_record.h"
#include "remote/key_sequence.h"
#include "scenario.h"

#include "form/window_look.h"
#include "store/draw_record.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>

namespace kx::test {
namespace {

const std::string kMark = "\xEF\xBB\xBF";
const std::string kHeader = kMark + "日期,时间,号码,上限\r\n";
const std::string kRecord = "抽取记录.csv";

// Started with the store of a class of 45, at 08:05:31 on 2026-12-14.
struct Recording : Scenario {
    Recording() {
        putStore({}, 1, "45");
        sim.setDate(2026, 12, 14);
        sim.setTimeOfDay(8, 5, 20);
        EXPECT_TRUE(start());
    }
    // Rolls for a moment, then Stop: one committed number.
    int stop() {
        EXPECT_TRUE(rollDigits()); // 继续！ when stopped
        EXPECT_TRUE(advance(30));
        EXPECT_TRUE(clickStop());
        return f.current;
    }
    std::string record() const { return storeFile(kRecord); }
};

std::string line(const std::string& time, int number, int limit = 45) {
    return "2026-12-14," + time + "," + std::to_string(number) + "," + std::to_string(limit) + "\r\n";
}

TEST(DrawRecord, EveryCommitIsALineUnderTheHeader) {
    Recording s;
    EXPECT_EQ(s.record(), "<missing>") << "nothing is drawn yet";
    s.sim.setTimeOfDay(8, 5, 31);
    const int first = s.stop();
    ASSERT_TRUE(s.typeLimit("52"));
    ASSERT_TRUE(s.leaveLimitBox());
    s.sim.setTimeOfDay(9, 0, 2);
    const int second = s.stop();
    // The clicker's draw is recorded too.
    ASSERT_TRUE(s.setRemoteBox(1));
    s.sim.setTimeOfDay(10, 30, 0);
    ASSERT_TRUE(s.clickerDraw());
    EXPECT_EQ(s.record(), kHeader + line("08:05:31", first) + line("09:00:02", second, 52) +
                              line("10:30:00", s.f.current, 52));
    EXPECT_EQ(s.f.Label6.text(), remote::kHintDrawn) << "the clicker's hint, as ever";
}

// A power cut can leave the record's last line torn, or an empty file, or half a header: the next line starts
// whole all the same, and what was whole stays as it was.
TEST(DrawRecord, ARecordThatACutLeftIsEndedBeforeTheNextLine) {
    const std::string whole = kHeader + line("08:00:00", 7);
    struct Case {
        const char* left;
        std::string before; // what the record holds at start
        std::string kept;   // what stands before the new line
    };
    const Case cases[] = {
        {"a whole record", whole, whole},
        {"a torn last line", whole + "2026-12-14,08:0", whole + "2026-12-14,08:0\r\n"},
        {"a line torn between CR and LF", whole + "2026-12-14,08:01:00,9,45\r",
         whole + "2026-12-14,08:01:00,9,45\r\n"},
        {"an empty file", "", kHeader},
        {"half a header", kMark + "日期,时", kMark + "日期,时\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        Scenario s;
        s.putStore({}, 1, "45");
        s.putStoreFile(kRecord, c.before);
        s.sim.setTimeOfDay(8, 5, 31);
        ASSERT_TRUE(s.start());
        EXPECT_TRUE(s.rollDigits()); // 继续！ when stopped
        ASSERT_TRUE(s.advance(30));
        ASSERT_TRUE(s.clickStop());
        EXPECT_EQ(s.storeFile(kRecord), c.kept + line("08:05:31", s.f.current));
    }
}

// The power fails at each file operation of a commit, tearing a write or not: the next start's first draw
// leaves a record whose every line is whole, the header first.
TEST(DrawRecord, APowerCutAtAnyStepOfACommitLeavesWholeLinesAfterTheNextDraw) {
    const std::regex wholeLine(R"(2026-12-14,\d\d:\d\d:\d\d,\d+,45)");
    Recording probe;
    probe.stop();
    const auto opsBefore = probe.sim.fileOps.size();
    probe.stop();
    const int operations = static_cast<int>(probe.sim.fileOps.size() - opsBefore);
    ASSERT_GE(operations, 5) << "two writes, two replaces and the append";

    for (int step = 0; step < 2 * operations; ++step) {
        SCOPED_TRACE(step);
        Recording s;
        s.stop();
        s.sim.powerCutAt = step / 2;
        s.sim.powerCutTears = step % 2 == 1;
        EXPECT_THROW(s.stop(), sim::PowerCut);
        Scenario next;
        next.sim.files = s.sim.files;
        next.sim.folders = s.sim.folders;
        ASSERT_TRUE(next.start());
        EXPECT_TRUE(next.rollDigits()); // 继续！ when stopped
        ASSERT_TRUE(next.advance(30));
        ASSERT_TRUE(next.clickStop());
        const std::string record = next.storeFile(kRecord);
        ASSERT_TRUE(record.starts_with(kHeader)) << record;
        ASSERT_TRUE(record.ends_with("\r\n"));
        std::size_t at = kHeader.size(), lines = 0;
        for (std::size_t end; (end = record.find("\r\n", at)) != std::string::npos; at = end + 2, ++lines) {
            const std::string text = record.substr(at, end - at);
            // Only a line that the cut tore may be short; the one after it and the last are whole.
            const bool mustBeWhole = end + 2 == record.size() || lines == 0;
            EXPECT_TRUE(!mustBeWhole || std::regex_match(text, wholeLine)) << text;
        }
        EXPECT_GE(lines, 2u);
    }
}

// A record that another program holds (a teacher left it open in Excel) costs nothing of the draw: the
// number is committed and stored, and the hint line says that the record cannot be written, until it can.
TEST(DrawRecord, ARecordThatCannotBeWrittenNeverStopsADraw) {
    Recording s;
    s.stop();
    const std::string path = sim::SimPlatform::normalise(std::string(Scenario::kDataDir) + kRecord);
    s.sim.lockedPaths.insert(path);
    const int held = s.stop();
    EXPECT_EQ(s.f.recent[2], held);
    EXPECT_EQ(s.storeFile("count"), " 3 \r\n");
    EXPECT_EQ(s.f.Label6.text(), form::kHintRecordUnwritable);
    EXPECT_FALSE(s.f.Timer1.enabled());
    EXPECT_TRUE(s.sim.messages.empty()) << "no box in the teacher's way";
    s.sim.lockedPaths.erase(path);
    s.stop();
    EXPECT_EQ(s.f.Label6.text(), form::kHintDefault);
    // The store that cannot be written is said first.
    s.sim.readOnlyDrives.insert('C');
    s.stop();
    EXPECT_TRUE(s.f.Label6.text().starts_with("数据无法保存"));
}

// While the class list names students each line has a fifth field, the name: a new record's header names the
// column; a record begun before the list keeps its header, Excel reads the extra field all the same.
TEST(DrawRecord, TheStudentsNameIsTheFifthField) {
    const std::string list = "1\t张三\r\n2\tSmith, \"Jo\"\r\n3\t欧阳春花秋月夏雨冬雪东西南北\r\n";
    const std::string withNames = kMark + "日期,时间,号码,上限,姓名\r\n";
    struct Case {
        const char* record;
        std::optional<std::string> before; // the record at start
        std::string header;                // what stands before the first new line
    };
    const Case cases[] = {
        {"a new record", std::nullopt, withNames},
        {"a record begun without a list", kHeader + line("07:50:00", 9), kHeader + line("07:50:00", 9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        Scenario s;
        s.putStore({}, 1, "45");
        s.putStoreFile("名单.txt", list);
        if (c.before) s.putStoreFile(kRecord, *c.before);
        s.sim.setTimeOfDay(8, 5, 31);
        ASSERT_TRUE(s.start());
        for (const int number : {1, 2, 3, 17})
            ASSERT_TRUE(s.drawAtOnce(number, 45));
        const auto named = [](int number, const std::string& name) {
            return "2026-12-14,08:05:31," + std::to_string(number) + ",45," + name + "\r\n";
        };
        EXPECT_EQ(s.storeFile(kRecord), c.header + named(1, "张三") + named(2, "\"Smith, \"\"Jo\"\"\"") +
                                            named(3, "欧阳春花秋月夏雨冬雪东西南北") + named(17, ""))
            << "the whole name, quoted where CSV needs it; a number without one has an empty field";
    }
}

// A record begun with the list goes on without it: the lines have four fields again, under the five-column
// header, as a spreadsheet reads them (the fifth cell empty).
TEST(DrawRecord, ARecordGoesOnWhenTheListIsRemoved) {
    Recording s;
    s.putStoreFile("名单.txt", "1\t张三\r\n");
    s.sim.setTimeOfDay(8, 5, 31);
    ASSERT_TRUE(s.drawAtOnce(1, 45));
    s.removeStoreFile("名单.txt");
    ASSERT_TRUE(s.drawAtOnce(2, 45));
    EXPECT_EQ(s.record(),
              kMark + "日期,时间,号码,上限,姓名\r\n2026-12-14,08:05:31,1,45,张三\r\n" + line("08:05:31", 2));
}

TEST(DrawRecord, ANameIsOneCsvField) {
    const std::pair<std::string, std::string> cases[] = {
        {"张三", "张三"},
        {"", ""},
        {"Smith, Jo", "\"Smith, Jo\""},
        {"Jo \"JJ\" Li", "\"Jo \"\"JJ\"\" Li\""},
        {"张，三", "张，三"}, // a full-width comma divides no field
    };
    for (const auto& [name, field] : cases)
        EXPECT_EQ(store::csvField(name), field) << name;
}

TEST(DrawRecord, TheTrayOpensTheRecordOrSaysThereIsNoneYet) {
    Recording s;
    s.sim.trayChoices = {program::kOpenRecordItem};
    ASSERT_TRUE(s.rightClickTray());
    EXPECT_EQ(s.messageTexts(), std::vector<std::string>{std::string(program::kNoRecordYet)});
    EXPECT_TRUE(s.sim.opened.empty());
    s.stop();
    s.sim.trayChoices = {program::kOpenRecordItem};
    ASSERT_TRUE(s.rightClickTray());
    EXPECT_EQ(s.sim.opened, std::vector<std::string>{std::string(Scenario::kDataDir) + kRecord});
    EXPECT_EQ(s.messageTexts().size(), 1u);
}

} // namespace
} // namespace kx::test
