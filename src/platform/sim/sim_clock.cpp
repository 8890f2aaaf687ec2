// The simulated clock: the time of day and the date of virtual time 0, and the local time now.
#include "platform/sim/sim_platform.h"

#include <cmath>

namespace kx::sim {

void SimPlatform::setTimeOfDay(int hour, int minute, int second, int millisecond) {
    // The base is kept relative to virtual time 0, and now() adds nowMs_ back: setting
    // 12:00:00.000 when nowMs_ is 5000 gives a base of 43195 seconds, so now() reads 12:00:00 at
    // once.
    timeOfDayBase_ = hour * 3600.0 + minute * 60.0 + second + millisecond / 1000.0 - nowMs_ / 1000.0;
    for (auto& [id, t] : timers_)
        if (t.enabled && t.wake == TimerWake::SecondStart) t.due = nextSecondStart();
}

namespace {

// Days since 1970-01-01 of a date of the Gregorian calendar, and back (the usual era arithmetic).
std::int64_t daysFromCivil(int y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day ends its year; 2000-03-01 gives 11017.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = static_cast<int>(y - era * 400);
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = static_cast<int>(z - era * 146097);
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

} // namespace

void SimPlatform::setDate(int year, int month, int day) {
    // now() adds the whole days that have passed since virtual time 0 to this day count.
    dayBase_ = daysFromCivil(year, month, day);
}

LocalTime SimPlatform::now() {
    const auto totalMs =
        static_cast<std::int64_t>(std::llround(timeOfDayBase_ * 1000.0)) + static_cast<std::int64_t>(nowMs_);
    const std::int64_t dayMs = 24LL * 3600 * 1000;
    // The double modulo keeps ms in [0, dayMs) even for a negative total: totalMs -1000 gives ms
    // 86399000 (23:59:59.000) and days -1, the day before.
    const std::int64_t ms = ((totalMs % dayMs) + dayMs) % dayMs;
    const std::int64_t days = (totalMs - ms) / dayMs;
    LocalTime t{static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60),
                static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
    civilFromDays(dayBase_ + days, t.year, t.month, t.day);
    return t;
}

} // namespace kx::sim
