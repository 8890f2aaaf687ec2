#include "stats/draw_count.h"

#include "platform/utf8.h"

#include <algorithm>
#include <cstdio>

namespace kx::stats {
namespace {

bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// A whole field of decimal digits, nothing else: a sign, a space or a fraction makes it no number.
std::optional<int> digits(std::string_view field, std::size_t width = 0) {
    if (field.empty() || field.size() > 9 || (width != 0 && field.size() != width)) return std::nullopt;
    int value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

std::optional<Date> parseDate(std::string_view f) {
    if (f.size() != 10 || f[4] != '-' || f[7] != '-') return std::nullopt;
    const auto y = digits(f.substr(0, 4), 4), m = digits(f.substr(5, 2), 2), d = digits(f.substr(8, 2), 2);
    if (!y || !m || !d || *y < 1 || *m < 1 || *m > 12 || *d < 1 || *d > daysInMonth(*y, *m))
        return std::nullopt;
    return Date{*y, *m, *d};
}

bool isTime(std::string_view f) {
    if (f.size() != 8 || f[2] != ':' || f[5] != ':') return false;
    const auto h = digits(f.substr(0, 2)), m = digits(f.substr(3, 2)), s = digits(f.substr(6, 2));
    return h && m && s && *h < 24 && *m < 60 && *s < 60;
}

// The fifth field of a line, the name, as a spreadsheet reads it: a field in double quotes (a name with a
// comma or a quote, as store::csvField writes it) to its closing quote, each doubled quote one quote; else up
// to the next comma.
std::string nameField(std::string_view line) {
    std::size_t start = 0;
    for (int comma = 0; comma < 4; ++comma)
        start = line.find(',', start) + 1;
    const std::string_view field = line.substr(start);
    if (!field.starts_with('"')) return std::string(field.substr(0, field.find(',')));
    std::string name;
    for (std::size_t i = 1; i < field.size(); ++i) {
        if (field[i] != '"') {
            name += field[i];
        } else if (i + 1 < field.size() && field[i + 1] == '"') {
            name += '"';
            ++i;
        } else {
            break;
        }
    }
    return name;
}

// One line without its end; nothing when it is not a draw the program wrote. A line a cut tore (`whole`
// false) still tells its number when the comma after it was written; its limit and name may be cut short.
std::optional<Draw> parseDraw(std::string_view line, bool whole) {
    const auto fields = splitFields(line);
    if (fields.size() < 4) return std::nullopt;
    const auto date = parseDate(fields[0]);
    const auto number = digits(fields[2]), limit = digits(fields[3]);
    if (!date || !isTime(fields[1]) || !number || *number < 1) return std::nullopt;
    if (!whole) return Draw{*date, *number, limit.value_or(0), {}};
    if (!limit || *number > *limit) return std::nullopt; // the program never draws outside its limit
    Draw draw{*date, *number, *limit, {}};
    if (fields.size() > 4) draw.name = nameField(line);
    return draw;
}

} // namespace

std::string dateText(Date d) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

// The civil calendar as a count of days (the proleptic Gregorian calendar, eras of 400 years).
int dayNumber(Date d) {
    const int y = d.year - (d.month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Date dateOfDay(int days) {
    const int z = days + 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int day = doy - (153 * mp + 2) / 5 + 1;
    const int month = mp < 10 ? mp + 3 : mp - 9;
    return Date{yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

Date weekMonday(Date d) {
    const int days = dayNumber(d);
    const int sinceMonday = ((days + 3) % 7 + 7) % 7; // 1970-01-01 was a Thursday
    return dateOfDay(days - sinceMonday);
}

// The ISO year of a week is the year of its Thursday; its number counts the Thursdays of that year.
std::string isoWeekText(Date monday) {
    const Date thursday = dateOfDay(dayNumber(monday) + 3);
    const int week = (dayNumber(thursday) - dayNumber(Date{thursday.year, 1, 1})) / 7 + 1;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-W%02d", thursday.year, week);
    return text;
}

Date termStart(const LocalTime& today) {
    if (today.month >= 9) return Date{today.year, 9, 1};
    if (today.month >= 2) return Date{today.year, 2, 1};
    return Date{today.year - 1, 9, 1};
}

Record readRecord(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
    Record record;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        const bool ended = end != std::string_view::npos || line.ends_with('\r');
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.starts_with("日期,")) continue; // a blank line, the header
        if (auto draw = parseDraw(line, ended))
            record.draws.push_back(std::move(*draw));
        else if (ended)
            ++record.foreignLines;
        else
            record.tornLast = true;
    }
    return record;
}

ClassCount countDraws(const Record& record, int limit, std::optional<Date> from) {
    ClassCount count;
    count.numbers.resize(limit > 0 ? static_cast<std::size_t>(limit) : 0);
    std::vector<int> perWeekDay; // draws keyed by the day number of their week's Monday, filled below
    for (const Draw& draw : record.draws) {
        if (from && draw.date < *from) continue;
        ++count.draws;
        if (!count.first || draw.date < *count.first) count.first = draw.date;
        if (!count.last || *count.last < draw.date) count.last = draw.date;
        perWeekDay.push_back(dayNumber(weekMonday(draw.date)));
        if (draw.number > limit) {
            ++count.aboveLimit;
            continue;
        }
        NumberCount& n = count.numbers[static_cast<std::size_t>(draw.number - 1)];
        ++n.times;
        if (!n.last || *n.last < draw.date) n.last = draw.date;
    }
    if (!count.first) return count;
    // A clock once set years wrong would stretch the chart over centuries: it shows the latest weeks only.
    const int last = dayNumber(weekMonday(*count.last));
    const int first = std::max(dayNumber(weekMonday(*count.first)), last - (kMaxWeeks - 1) * 7);
    count.weeks.resize(static_cast<std::size_t>((last - first) / 7 + 1));
    for (std::size_t i = 0; i < count.weeks.size(); ++i)
        count.weeks[i].monday = dateOfDay(first + static_cast<int>(i) * 7);
    for (const int monday : perWeekDay)
        if (monday >= first) ++count.weeks[static_cast<std::size_t>((monday - first) / 7)].draws;
    return count;
}

} // namespace kx::stats
