// The counting behind "抽取统计": one class's record of draws ("抽取记录.csv") read into draws, and the draws
// counted per number, per week and over a span of days. Pure: the record's bytes are handed in, nothing is
// read here, so a record that a cut tore or another program wrote into is only text to be judged.
#pragma once

#include "platform/platform.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx::stats {

struct Date {
    int year = 0, month = 0, day = 0;
    auto operator<=>(const Date&) const = default;
};

// "2026-12-14".
std::string dateText(Date d);

// Days since 1970-01-01 (negative before), so that weeks and spans are differences.
int dayNumber(Date d);
Date dateOfDay(int days);

// The ISO week of a date: its Monday, and the week's number in its ISO year ("2026-W51").
Date weekMonday(Date d);
std::string isoWeekText(Date monday);

// The first day of the term that "today" is in: 1 September or 1 February, whichever came last (the day
// itself included).
Date termStart(const LocalTime& today);

// One whole line of the record: date, time, number, the limit at the draw, and the name when the record has
// the fifth column (more columns are ignored).
struct Draw {
    Date date;
    int number = 0;
    int limit = 0;
    std::string name;
};

struct Record {
    std::vector<Draw> draws;
    int foreignLines = 0; // lines that are not a draw (a line another program wrote, a torn line ended later)
    bool tornLast = false; // the last line has no end and was cut before its number was whole
};

// Reads the record's bytes: the mark and the header are optional, blank lines are skipped.
Record readRecord(std::string_view bytes);

struct NumberCount {
    int times = 0;
    std::optional<Date> last;
};

struct WeekCount {
    Date monday;
    int draws = 0;
};

// What one class's page shows, counted from the draws on or after `from`.
struct ClassCount {
    std::vector<NumberCount> numbers; // numbers 1..limit, at [number - 1]
    int draws = 0;                    // every dated draw since `from`, the ones above the limit too
    int aboveLimit = 0;               // drawn when the limit was higher: in the draws, not in a bar
    std::optional<Date> first, last;
    std::vector<WeekCount> weeks; // every week from the first draw's to the last's, empty weeks too
};

// The longest week chart: ten years of weeks, the latest.
constexpr int kMaxWeeks = 530;

// `limit` is the class's limit today; `from` is the first day counted (none: the whole record).
ClassCount countDraws(const Record& record, int limit, std::optional<Date> from);

} // namespace kx::stats
