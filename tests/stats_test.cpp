// The counting and the page of 抽取统计: a record as the program writes it, as a cut leaves it and as another
// program may have changed it, counted per number; the term's start; the page's text.
#include "stats/draw_count.h"
#include "stats/stats_page.h"

#include <gtest/gtest.h>

namespace kx::stats {
namespace {

// The mark and header row that the program writes at the top of a record; head() puts them in
// front of a case's lines, and the case built without them shows that readRecord does not need
// them.
constexpr std::string_view kHead = "\xEF\xBB\xBF日期,时间,号码,上限\r\n";

// A "today" at ten o'clock on the given day, with the other fields left at their defaults;
// termStart and statsPage take it as the current time.
LocalTime day(int year, int month, int d) {
    LocalTime t;
    t.year = year;
    t.month = month;
    t.day = d;
    t.hour = 10;
    return t;
}

// A record's bytes, its class's limit today and the first day counted, and what the count must be.
struct CountCase {
    // Shown by SCOPED_TRACE, so a failing case names itself rather than only its index.
    const char* what;
    std::string bytes;
    // Today's limit of the class, which can differ from the limit each line carries; zero gives an
    // empty counts vector.
    int limit;
    // The first day counted; nullopt counts the whole record, as for the page's all-records
    // section.
    std::optional<Date> from;
    std::vector<int> times; // per number 1..limit
    // draws counts every accepted line, including those above today's limit; aboveLimit is the
    // share of them with no place in times. For example, lines of 45 and 2 with limit 3 give draws
    // 2, aboveLimit 1 and times {0, 1, 0}.
    int draws, aboveLimit, foreignLines;
    // True only when the record's last line was cut before its number was whole; such a line is
    // neither a draw nor a foreign line.
    bool tornLast;
};

// Takes the lines by value and appends them to a copy of kHead, so callers can pass temporaries.
std::string head(std::string lines) {
    return std::string(kHead) + lines;
}

// The counts of a class whose one draw was `number`.
std::vector<int> onlyAt(int limit, int number) {
    // One zero per number, indexed from number 1 at position 0.
    std::vector<int> times(static_cast<std::size_t>(limit), 0);
    // The number must be within 1..limit, or the index runs outside the vector.
    times[static_cast<std::size_t>(number - 1)] = 1;
    return times;
}

// A parameterised fixture; each CountCase becomes one test of the suite below.
class CountTable : public testing::TestWithParam<CountCase> {};

// foreignLines and tornLast are checked on the Record, so they are readRecord's judgement alone,
// made before the limit or the first day is applied.
TEST_P(CountTable, CountsWhatItCanAndSaysWhatItCannot) {
    const CountCase& c = GetParam();
    SCOPED_TRACE(c.what);
    const Record record = readRecord(c.bytes);
    const ClassCount count = countDraws(record, c.limit, c.from);
    std::vector<int> times;
    // numbers holds one entry per number from 1 to the limit, in order. Comparing as a vector
    // therefore also checks its size, which is empty when the limit is zero.
    for (const auto& n : count.numbers)
        times.push_back(n.times);
    EXPECT_EQ(times, c.times);
    EXPECT_EQ(count.draws, c.draws);
    EXPECT_EQ(count.aboveLimit, c.aboveLimit);
    EXPECT_EQ(record.foreignLines, c.foreignLines);
    EXPECT_EQ(record.tornLast, c.tornLast);
}

// The cases trace the reader's rules. A line cut after its CR is whole. A whole line whose number
// exceeds its own limit (4 over 3) is foreign, not torn. A cut line that a later CRLF ended is
// foreign. Of the four leap-day lines, 2028 and 2000 count and 2027 and 2100 are foreign, giving
// {1, 0, 1}. The test names are built from the index because gtest accepts only letters, digits
// and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Record, CountTable,
    testing::Values(
        CountCase{"as written",
                  head("2026-09-01,08:05:31,2,3\r\n2026-09-02,08:05:31,2,3\r\n"
                       "2026-09-02,09:00:00,3,3\r\n"),
                  3,
                  std::nullopt,
                  {0, 2, 1},
                  3,
                  0,
                  0,
                  false},
        CountCase{"no mark and no header, LF alone",
                  "2026-09-01,08:05:31,1,3\n2026-09-02,08:05:31,1,3\n",
                  3,
                  std::nullopt,
                  {2, 0, 0},
                  2,
                  0,
                  0,
                  false},
        CountCase{"blank lines",
                  head("\r\n2026-09-01,08:05:31,1,3\r\n\r\n"),
                  3,
                  std::nullopt,
                  {1, 0, 0},
                  1,
                  0,
                  0,
                  false},
        CountCase{"a cut before the number was whole",
                  head("2026-09-01,08:05:31,1,3\r\n2026-09-02,08:05:31,2"),
                  3,
                  std::nullopt,
                  {1, 0, 0},
                  1,
                  0,
                  0,
                  true},
        CountCase{"a cut in the limit: the number is whole",
                  head("2026-09-02,08:05:31,3,4"),
                  3,
                  std::nullopt,
                  {0, 0, 1},
                  1,
                  0,
                  0,
                  false},
        CountCase{"a cut after the comma of the number", head("2026-09-02,08:05:31,17,"), 17, std::nullopt,
                  onlyAt(17, 17), 1, 0, 0, false},
        CountCase{"a cut after CR: the line is whole",
                  head("2026-09-02,08:05:31,2,3\r"),
                  3,
                  std::nullopt,
                  {0, 1, 0},
                  1,
                  0,
                  0,
                  false},
        CountCase{"a cut after CR: the line is judged whole",
                  head("2026-09-02,08:05:31,4,3\r"),
                  5,
                  std::nullopt,
                  {0, 0, 0, 0, 0},
                  0,
                  0,
                  1,
                  false},
        CountCase{"a torn line that the next draw ended",
                  head("2026-09-01,08:0\r\n2026-09-02,08:05:31,1,3\r\n"),
                  3,
                  std::nullopt,
                  {1, 0, 0},
                  1,
                  0,
                  1,
                  false},
        CountCase{
            "lines another program wrote",
            head("合计,,,\r\n2026-09-01,08:05:31,x,3\r\n2026/09/01,08:05:31,1,3\r\n2026-09-01,8:05:31,1,3\r\n"
                 "2026-09-01,08:05:31,-1,3\r\n2026-09-01,08:05:31,1.5,3\r\n2026-09-01,08:05:31, 1,3\r\n"
                 "2026-09-01,25:05:31,1,3\r\n2026-13-01,08:05:31,1,3\r\n2026-09-01,08:05:31,0,3\r\n"),
            3,
            std::nullopt,
            {0, 0, 0},
            0,
            0,
            10,
            false},
        CountCase{"a number above the limit of its own line is no draw",
                  head("2026-09-01,08:05:31,4,3\r\n"),
                  5,
                  std::nullopt,
                  {0, 0, 0, 0, 0},
                  0,
                  0,
                  1,
                  false},
        CountCase{"a number above today's lowered limit",
                  head("2026-09-01,08:05:31,45,45\r\n2026-09-02,08:05:31,2,45\r\n"),
                  3,
                  std::nullopt,
                  {0, 1, 0},
                  2,
                  1,
                  0,
                  false},
        CountCase{"a leap day, and a day that is not one",
                  head("2028-02-29,08:05:31,1,3\r\n2027-02-29,08:05:31,2,3\r\n2100-02-29,08:05:31,2,3\r\n"
                       "2000-02-29,08:05:31,3,3\r\n"),
                  3,
                  std::nullopt,
                  {1, 0, 1},
                  2,
                  0,
                  2,
                  false},
        CountCase{"an empty record", "", 3, std::nullopt, {0, 0, 0}, 0, 0, 0, false},
        CountCase{
            "a record of the header alone", std::string(kHead), 2, std::nullopt, {0, 0}, 0, 0, 0, false},
        CountCase{"a fifth column of names, and more",
                  head("2026-09-01,08:05:31,2,3,张三,x,y\r\n"),
                  3,
                  std::nullopt,
                  {0, 1, 0},
                  1,
                  0,
                  0,
                  false},
        CountCase{"the term: the day before its start is not counted, its first day is",
                  head("2026-08-31,08:05:31,1,3\r\n2026-09-01,08:05:31,2,3\r\n2026-09-03,08:05:31,2,3\r\n"),
                  3,
                  Date{2026, 9, 1},
                  {0, 2, 0},
                  2,
                  0,
                  0,
                  false},
        CountCase{"no limit today", head("2026-09-01,08:05:31,1,3\r\n"), 0, std::nullopt, {}, 1, 1, 0, false},
        CountCase{"bytes that are no text",
                  std::string("\0\xFF\xFE,\x80\r\n\0\0", 9),
                  2,
                  std::nullopt,
                  {0, 0},
                  0,
                  0,
                  1,
                  true}),
    [](const testing::TestParamInfo<CountCase>& info) { return "case" + std::to_string(info.index); });

// The last date of a number is the latest one, not the one on the last line. Number 1 appears on
// the 10th and then the 2nd, and keeps the 10th. first and last are the minimum and maximum over
// all lines.
TEST(Count, KeepsTheLastDateOfEachNumberAndTheSpanWhateverTheOrder) {
    // A clock set back once: the lines are not in the order of their dates.
    const Record record =
        readRecord(head("2026-09-10,08:05:31,1,3\r\n2026-09-02,08:05:31,1,3\r\n2026-09-04,08:05:31,2,3\r\n"));
    const ClassCount count = countDraws(record, 3, std::nullopt);
    EXPECT_EQ(count.numbers[0].last, (Date{2026, 9, 10}));
    EXPECT_EQ(count.numbers[1].last, (Date{2026, 9, 4}));
    // A number never drawn has no last date.
    EXPECT_EQ(count.numbers[2].last, std::nullopt);
    EXPECT_EQ(count.first, (Date{2026, 9, 2}));
    EXPECT_EQ(count.last, (Date{2026, 9, 10}));
}

// The limit comes from the fourth column and the name from the fifth; any sixth column is ignored.
TEST(Count, KeepsTheNameOfTheFifthColumn) {
    const Record record = readRecord(head("2026-09-01,08:05:31,2,3,张三,x\r\n2026-09-01,08:05:31,3,3\r\n"));
    ASSERT_EQ(record.draws.size(), 2u);
    EXPECT_EQ(record.draws[0].name, "张三");
    EXPECT_EQ(record.draws[0].limit, 3);
    // A line with only four columns gives an empty name, not a missing draw.
    EXPECT_EQ(record.draws[1].name, "");
}

// A name with a comma or a quote stands in quotes, as the program writes it and a spreadsheet reads it.
TEST(Count, ReadsAQuotedNameAsASpreadsheetDoes) {
    // Within quotes a comma does not split the field and a doubled quote reads as one quote, so
    // the first name becomes Smith, "Jo".
    const Record record = readRecord(
        head("2026-09-01,08:05:31,2,3,\"Smith, \"\"Jo\"\"\",x\r\n2026-09-01,08:05:31,3,3,\"Li\"\r\n"));
    ASSERT_EQ(record.draws.size(), 2u);
    EXPECT_EQ(record.draws[0].name, "Smith, \"Jo\"");
    EXPECT_EQ(record.draws[1].name, "Li");
}

// Weeks run Monday to Sunday. The first draw falls on Tuesday 1 September, so the chart starts on
// Monday 31 August. 22 September lies in the week of Monday 21 September, which gives four weeks
// with draws {2, 0, 0, 1}; the two middle weeks are kept at zero.
TEST(Count, CountsEveryWeekFromTheFirstDrawToTheLastEmptyWeeksToo) {
    // Tuesday 1 September, Sunday 6 September (the same ISO week), then nothing until Tuesday 22 September.
    const Record record =
        readRecord(head("2026-09-01,08:05:31,1,3\r\n2026-09-06,08:05:31,1,3\r\n2026-09-22,08:05:31,2,3\r\n"));
    const ClassCount count = countDraws(record, 3, std::nullopt);
    ASSERT_EQ(count.weeks.size(), 4u);
    const int draws[] = {2, 0, 0, 1};
    for (std::size_t i = 0; i < 4; ++i) {
        // Week i's Monday is 31 August plus 7·i days, computed through day numbers so that month
        // ends need no special case.
        EXPECT_EQ(count.weeks[i].monday, dateOfDay(dayNumber(Date{2026, 8, 31}) + static_cast<int>(i) * 7));
        EXPECT_EQ(count.weeks[i].draws, draws[i]) << i;
    }
}

// The week chart is capped at kMaxWeeks and keeps the latest weeks. The 1990 draw still counts in
// draws and first but falls outside the chart, so the oldest week shown is empty.
TEST(Count, AClockSetYearsBackStretchesTheWeekChartNoFurtherThanTenYears) {
    const Record record = readRecord(head("1990-01-01,08:05:31,1,3\r\n2026-09-01,08:05:31,2,3\r\n"));
    const ClassCount count = countDraws(record, 3, std::nullopt);
    EXPECT_EQ(count.draws, 2);
    EXPECT_EQ(count.first, (Date{1990, 1, 1}));
    ASSERT_EQ(count.weeks.size(), static_cast<std::size_t>(kMaxWeeks));
    EXPECT_EQ(count.weeks.back().monday, (Date{2026, 8, 31}));
    EXPECT_EQ(count.weeks.back().draws, 1);
    // The front Monday lies exactly kMaxWeeks − 1 weeks before the last one.
    EXPECT_EQ(dayNumber(count.weeks.front().monday), dayNumber(Date{2026, 8, 31}) - (kMaxWeeks - 1) * 7);
    EXPECT_EQ(count.weeks.front().draws, 0);
}

// 31 December 2026 is a Thursday, so its week is 2026's week 53, and it runs to Sunday 3 January
// 2027. Monday 30 December 2024 already opens 2025-W01. The week's name therefore follows the year
// that holds its Thursday, not its Monday.
TEST(Calendar, NamesTheIsoWeekOfADayAcrossTheTurnOfTheYear) {
    const struct {
        Date date, monday;
        const char* week;
    } cases[] = {
        {{2026, 12, 31}, {2026, 12, 28}, "2026-W53"}, {{2027, 1, 3}, {2026, 12, 28}, "2026-W53"},
        {{2027, 1, 4}, {2027, 1, 4}, "2027-W01"},     {{2024, 12, 30}, {2024, 12, 30}, "2025-W01"},
        {{2028, 2, 29}, {2028, 2, 28}, "2028-W09"},   {{2026, 9, 1}, {2026, 8, 31}, "2026-W36"},
    };
    // isoWeekText is given the Monday, as the page does, not the day itself.
    for (const auto& c : cases) {
        EXPECT_EQ(weekMonday(c.date), c.monday) << dateText(c.date);
        EXPECT_EQ(isoWeekText(weekMonday(c.date)), c.week) << dateText(c.date);
    }
}

// Day 0 is 1970-01-01. The walk from 1999-12-25 to the start of 2102 checks that each next
// calendar day adds exactly one and that dateOfDay inverts dayNumber. It passes through 2000, a
// leap year by the 400 rule, and 2100, which is not one.
TEST(Calendar, DayNumbersFollowTheCalendarDayByDay) {
    EXPECT_EQ(dayNumber(Date{1970, 1, 1}), 0);
    Date d{1999, 12, 25};
    for (int n = dayNumber(d); d.year < 2102; ++n) {
        ASSERT_EQ(dayNumber(d), n) << dateText(d);
        ASSERT_EQ(dateOfDay(n), d);
        // The Gregorian rule: divisible by 4 but not by 100, or divisible by 400.
        const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
        const int length[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // Steps to the next calendar day, rolling over the month and then the year.
        d = d.day < length[d.month - 1] ? Date{d.year, d.month, d.day + 1}
            : d.month < 12              ? Date{d.year, d.month + 1, 1}
                                        : Date{d.year + 1, 1, 1};
    }
}

// The term starts on 1 February or 1 September, whichever came last. 31 January 2026 still falls
// in the term of 1 September 2025, and a term's own first day already counts as inside it.
TEST(Term, StartsOnTheFirstOfSeptemberOrFebruaryWhicheverCameLast) {
    const struct {
        LocalTime today;
        Date start;
    } cases[] = {
        {day(2026, 1, 31), {2025, 9, 1}}, {day(2026, 2, 1), {2026, 2, 1}},   {day(2026, 8, 31), {2026, 2, 1}},
        {day(2026, 9, 1), {2026, 9, 1}},  {day(2026, 12, 31), {2026, 9, 1}}, {day(2027, 1, 1), {2026, 9, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(termStart(c.today), c.start) << c.today.year << "-" << c.today.month << "-" << c.today.day;
}

// Apart from the five escaped characters, text is left as it is. An already escaped "&amp;" is
// escaped again, since its ampersand is escaped like any other.
TEST(Page, EscapesEveryCharacterThatMeansSomethingInHtml) {
    const struct {
        const char *text, *escaped;
    } cases[] = {
        {"张三", "张三"},
        {"<b>&", "&lt;b&gt;&amp;"},
        {"O'Neil \"Jr\"", "O&#39;Neil &quot;Jr&quot;"},
        {"&amp;", "&amp;amp;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(htmlEscape(c.text), c.escaped);
}

// The class name, the record and both student names all carry markup characters. The page must
// contain none of them raw, yet each must appear escaped in its heading, tooltip title and
// never-drawn list.
TEST(Page, NamesOfClassesAndStudentsStandEscapedEverywhere) {
    const ClassRecord cls{
        "<script>alert(1)</script>", 2, head("2026-09-01,08:05:31,1,2\r\n"), {{1, "A&B"}, {2, "\"'<i>"}}};
    const std::string page = statsPage({cls}, day(2026, 9, 2));
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("<i>"), std::string::npos);
    EXPECT_EQ(page.find("A&B"), std::string::npos);
    EXPECT_NE(page.find("<h3>&lt;script&gt;alert(1)&lt;/script&gt;</h3>"), std::string::npos);
    EXPECT_NE(page.find("<title>1 A&amp;B：抽到 1 次，最后一次 2026-09-01</title>"), std::string::npos);
    EXPECT_NE(page.find("还没有抽到：2 &quot;&#39;&lt;i&gt;</p>"), std::string::npos);
}

// The never-drawn numbers are joined with 、, and a known name follows its number after a space.
// When every number has been drawn, the list gives way to a sentence saying so.
TEST(Page, ListsTheNumbersNeverDrawnWithTheirNamesWhenKnown) {
    const std::string record = head("2026-09-01,08:05:31,2,4\r\n");
    const struct {
        std::map<int, std::string> names;
        const char* line;
    } cases[] = {
        {{}, "<p class=\"never\">还没有抽到：1、3、4</p>"},
        {{{1, "张三"}, {4, "李四"}}, "<p class=\"never\">还没有抽到：1 张三、3、4 李四</p>"},
    };
    for (const auto& c : cases)
        EXPECT_NE(statsPage({{"一班", 4, record, c.names}}, day(2026, 9, 2)).find(c.line), std::string::npos)
            << c.line;
    const std::string all = head("2026-09-01,08:05:31,1,2\r\n2026-09-01,08:05:31,2,2\r\n");
    EXPECT_NE(statsPage({{"一班", 2, all, {}}}, day(2026, 9, 2)).find("<p>每个号码都抽到过。</p>"),
              std::string::npos);
}

// The record holds one draw of 45 under today's limit of 3, one line that is not a draw and a cut
// last line. Each of these earns its own sentence in the notes paragraph.
TEST(Page, SaysUnderTheChartWhatItCouldNotCount) {
    const std::string record =
        head("2026-09-01,08:05:31,45,45\r\n他抽了两次\r\n2026-09-02,08:05:31,2,45\r\n2026-09-02,08:05:");
    const std::string page = statsPage({{"一班", 3, record, {}}}, day(2026, 9, 2));
    EXPECT_NE(
        page.find("<p class=\"notes\">有 1 次抽到的号码大于现在的上限 3（上限调低过），算在抽取次数里，"
                  "没有画条。记录里有 1 行不是抽取，没有算进去。记录的最后一行没有写完（抽取时断了电），"
                  "没有算进去。</p>"),
        std::string::npos);
    // A record with nothing to note leaves out the notes paragraph entirely, not just its
    // sentences.
    EXPECT_EQ(statsPage({{"一班", 3, head("2026-09-02,08:05:31,2,45\r\n"), {}}}, day(2026, 9, 2))
                  .find("class=\"notes\""),
              std::string::npos);
}

// Each table holds at most fifteen numbers, so a class needs ceil(limit / 15) tables: 46 numbers
// need 4. The page draws both the term section and the all-records section, so every count is
// doubled.
TEST(Page, PrintsTheLastDrawsInTablesOfFifteenRowsSideBySide) {
    // Searches again from one past each hit, so overlapping matches are counted too.
    const auto count = [](const std::string& text, const std::string& what) {
        int n = 0;
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    };
    const struct { int limit, tables; } cases[] = {{1, 1}, {15, 1}, {16, 2}, {45, 3}, {46, 4}};
    for (const auto& c : cases) {
        // The whole record alone: a record with no draw this term, drawn in both sections.
        const std::string page =
            statsPage({{"一班", c.limit, head("2026-09-01,08:05:31,1,1\r\n"), {}}}, day(2026, 9, 2));
        EXPECT_EQ(count(page, "<table>"), 2 * c.tables) << c.limit;
        EXPECT_EQ(count(page, "</table>"), 2 * c.tables) << c.limit;
        // A number's row counts whether it is styled as never drawn or not.
        const auto rows = [&](int number) {
            const std::string cell = "<td>" + std::to_string(number) + "</td>";
            return count(page, "<tr>" + cell) + count(page, "<tr class=\"never\">" + cell);
        };
        // The last number's row appears once per section, and 714 checks that no row exists beyond
        // the limit.
        EXPECT_EQ(rows(c.limit), 2) << c.limit;
        EXPECT_EQ(rows(c.limit + 1), 0) << c.limit;
    }
    // With an empty record and no names, row 15 closes the first table and the second opens right
    // after it. The row shows zero draws and a dash for the last date, with no name column.
    const std::string sixteen = statsPage({{"一班", 16, "", {}}}, day(2026, 9, 2));
    EXPECT_NE(sixteen.find("<td>15</td><td>0</td><td>—</td></tr>\n</table>\n<table>"), std::string::npos);
}

// The page of SmallCaseWhole, as a browser is given it.
constexpr std::string_view kSmallCasePage = R"html(<!DOCTYPE html>
<html lang="zh-CN">
<head>
<meta charset="utf-8">
<title>抽取统计</title>
<style>
body{font-family:"Microsoft YaHei","PingFang SC","Noto Sans CJK SC",sans-serif;font-size:22px;margin:1em 2em;color:#222}
h2{border-bottom:3px solid #1e88e5}
article{margin:1.5em 0 3em}
svg{display:block;max-width:100%;height:auto}
svg text{font-size:20px;fill:#222}
rect.bar{fill:#1e88e5}
rect.zero{fill:#fff;stroke:#c62828;stroke-width:2}
g.never text{fill:#c62828;font-weight:bold}
rect.week{fill:#43a047}
p.never,tr.never{color:#c62828;font-weight:bold}
p.notes{color:#6d4c41}
div.last{display:flex;flex-wrap:wrap;gap:1em;align-items:flex-start}
table{border-collapse:collapse}
td,th{border:1px solid #bbb;padding:.1em .5em;text-align:right}
@page{size:A4 portrait;margin:12mm}
@media print{body{font-size:10pt;margin:0}h1{font-size:16pt}h2{font-size:13pt}article{break-before:page;margin:0}svg.bars{max-height:125mm}svg.weeks{height:15mm;width:100%}table{font-size:8pt}}
</style>
</head>
<body>
<h1>抽取统计</h1>
<p>本学期从 2026-09-01 算起（今天是 2026-09-10）。本学期以前的抽取也要看，请看下面的<a href="#all">全部记录</a>。</p>
<section id="term">
<h2>本学期（2026-09-01 起）</h2>
<article>
<h3>三(2)班</h3>
<p>抽取 2 次 · 2026-09-01 至 2026-09-08 · 上限 3</p>
<svg class="bars" viewBox="0 0 870 88" width="870" height="88" role="img" aria-label="每个号码抽到的次数">
<g class="never"><title>1 张三：还没有抽到</title><text x="0" y="22">1 张三</text><rect class="zero" x="200" y="5" width="8" height="22"/><text x="216" y="22">0</text></g>
<g><title>2 李四：抽到 2 次，最后一次 2026-09-08</title><text x="0" y="50">2 李四</text><rect class="bar" x="200" y="33" width="600" height="22"/><text x="808" y="50">2</text></g>
<g class="never"><title>3：还没有抽到</title><text x="0" y="78">3</text><rect class="zero" x="200" y="61" width="8" height="22"/><text x="216" y="78">0</text></g>
</svg>
<p class="never">还没有抽到：1 张三、3</p>
<p>每周抽取次数（2026-W36 至 2026-W37，最多一周 1 次）</p>
<svg class="weeks" viewBox="0 0 20 80" width="20" height="80" preserveAspectRatio="none" role="img" aria-label="每周抽取次数">
<rect class="week" x="0" y="0" width="8" height="80"><title>2026-W36（2026-08-31 起）：1 次</title></rect>
<rect class="week" x="10" y="0" width="8" height="80"><title>2026-W37（2026-09-07 起）：1 次</title></rect>
</svg>
<div class="last">
<table><tr><th>号码</th><th>姓名</th><th>次数</th><th>最后一次</th></tr>
<tr class="never"><td>1</td><td>张三</td><td>0</td><td>—</td></tr>
<tr><td>2</td><td>李四</td><td>2</td><td>2026-09-08</td></tr>
<tr class="never"><td>3</td><td></td><td>0</td><td>—</td></tr>
</table>
</div>
</article>
<article>
<h3>初一</h3>
<p>这段时间没有抽取 · 上限 1</p>
<svg class="bars" viewBox="0 0 740 32" width="740" height="32" role="img" aria-label="每个号码抽到的次数">
<g class="never"><title>1：还没有抽到</title><text x="0" y="22">1</text><rect class="zero" x="70" y="5" width="8" height="22"/><text x="86" y="22">0</text></g>
</svg>
<p class="never">还没有抽到：1</p>
<div class="last">
<table><tr><th>号码</th><th>次数</th><th>最后一次</th></tr>
<tr class="never"><td>1</td><td>0</td><td>—</td></tr>
</table>
</div>
</article>
</section>
<section id="all">
<h2>全部记录</h2>
<article>
<h3>三(2)班</h3>
<p>抽取 3 次 · 2026-08-31 至 2026-09-08 · 上限 3</p>
<svg class="bars" viewBox="0 0 870 88" width="870" height="88" role="img" aria-label="每个号码抽到的次数">
<g class="never"><title>1 张三：还没有抽到</title><text x="0" y="22">1 张三</text><rect class="zero" x="200" y="5" width="8" height="22"/><text x="216" y="22">0</text></g>
<g><title>2 李四：抽到 2 次，最后一次 2026-09-08</title><text x="0" y="50">2 李四</text><rect class="bar" x="200" y="33" width="600" height="22"/><text x="808" y="50">2</text></g>
<g><title>3：抽到 1 次，最后一次 2026-08-31</title><text x="0" y="78">3</text><rect class="bar" x="200" y="61" width="300" height="22"/><text x="508" y="78">1</text></g>
</svg>
<p class="never">还没有抽到：1 张三</p>
<p>每周抽取次数（2026-W36 至 2026-W37，最多一周 2 次）</p>
<svg class="weeks" viewBox="0 0 20 80" width="20" height="80" preserveAspectRatio="none" role="img" aria-label="每周抽取次数">
<rect class="week" x="0" y="0" width="8" height="80"><title>2026-W36（2026-08-31 起）：2 次</title></rect>
<rect class="week" x="10" y="40" width="8" height="40"><title>2026-W37（2026-09-07 起）：1 次</title></rect>
</svg>
<div class="last">
<table><tr><th>号码</th><th>姓名</th><th>次数</th><th>最后一次</th></tr>
<tr class="never"><td>1</td><td>张三</td><td>0</td><td>—</td></tr>
<tr><td>2</td><td>李四</td><td>2</td><td>2026-09-08</td></tr>
<tr><td>3</td><td></td><td>1</td><td>2026-08-31</td></tr>
</table>
</div>
</article>
<article>
<h3>初一</h3>
<p>这段时间没有抽取 · 上限 1</p>
<svg class="bars" viewBox="0 0 740 32" width="740" height="32" role="img" aria-label="每个号码抽到的次数">
<g class="never"><title>1：还没有抽到</title><text x="0" y="22">1</text><rect class="zero" x="70" y="5" width="8" height="22"/><text x="86" y="22">0</text></g>
</svg>
<p class="never">还没有抽到：1</p>
<div class="last">
<table><tr><th>号码</th><th>次数</th><th>最后一次</th></tr>
<tr class="never"><td>1</td><td>0</td><td>—</td></tr>
</table>
</div>
</article>
</section>
</body>
</html>
)html";

// A whole page for a small case: a class with names, whose record began before the term, and one whose
// record is empty; the term, then the whole record.
TEST(Page, SmallCaseWhole) {
    // Today is 10 September, so the term starts on 1 September. The draw of 3 on 31 August appears
    // only in the all-records section: the term shows 2 draws, the whole record 3.
    const std::vector<ClassRecord> classes{
        {"三(2)班",
         3,
         head("2026-08-31,10:00:00,3,3\r\n2026-09-01,08:05:31,2,3\r\n2026-09-08,08:05:31,2,3\r\n"),
         {{1, "张三"}, {2, "李四"}}},
        {"初一", 1, "", {}},
    };
    // Bars scale to the largest count: 2 draws take the full width of 600, and 1 draw takes 300.
    // In the whole record the busiest week has 2 draws, so week 37's single draw is 40 high at y
    // 40. Only the class with names gets a name column, and its empty record gets no week chart.
    EXPECT_EQ(statsPage(classes, day(2026, 9, 10)), kSmallCasePage);
}

} // namespace
} // namespace kx::stats
