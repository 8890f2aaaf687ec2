// Cost of the page of 抽取统计 for the largest school it is made for: 50 classes, each with five years of
// lessons on school days (three draws a day, about 200,000 lines in all), read from their records' bytes and
// drawn as one page. The records are made once, line by line as the program writes them.
#include "stats/draw_count.h"
#include "stats/stats_page.h"
#include "store/draw_record.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr int kClasses = 50, kYears = 5, kDrawsADay = 3, kLimit = 45;

std::vector<kx::stats::ClassRecord> school() {
    std::uint32_t seed = 12345;
    const auto nextNumber = [&seed] {
        seed = seed * 1664525u + 1013904223u; // a fixed sequence, the same page at every run
        return static_cast<int>((seed >> 8) % kLimit) + 1;
    };
    const int first = kx::stats::dayNumber({2022, 9, 1});
    std::vector<kx::stats::ClassRecord> classes;
    for (int c = 0; c < kClasses; ++c) {
        kx::stats::ClassRecord cls{
            "班级 " + std::to_string(c + 1), kLimit, "\xEF\xBB\xBF日期,时间,号码,上限\r\n", {}};
        if (c % 2 == 0)
            for (int n = 1; n <= kLimit; ++n)
                cls.names[n] = "学生" + std::to_string(n);
        for (int d = first; d < first + kYears * 365; ++d) {
            if ((d + 3) % 7 >= 5) continue; // Saturday and Sunday
            const kx::stats::Date date = kx::stats::dateOfDay(d);
            for (int k = 0; k < kDrawsADay; ++k) {
                kx::LocalTime when;
                when.year = date.year, when.month = date.month, when.day = date.day;
                when.hour = 8 + k * 2;
                cls.recordBytes += kx::store::recordLine(when, nextNumber(), kLimit);
            }
        }
        classes.push_back(std::move(cls));
    }
    return classes;
}

void StatsPageOfFiftyClasses(benchmark::State& state) {
    const auto classes = school();
    std::size_t lines = 0;
    for (const auto& cls : classes)
        lines += kx::stats::readRecord(cls.recordBytes).draws.size();
    kx::LocalTime today;
    today.year = 2027, today.month = 8, today.day = 31; // the day after the last lesson
    for (auto _ : state)
        benchmark::DoNotOptimize(kx::stats::statsPage(classes, today));
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(StatsPageOfFiftyClasses)->Unit(benchmark::kMillisecond);

} // namespace
