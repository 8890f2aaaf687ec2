// The tray's "抽取统计": a page that shows, for every class, who has been called this term and who not yet.
// It is written into the data folder as 抽取统计.html and opened in the program Windows opens a .html with
// (the teacher's browser). Making it reads the records and changes no store and no record.
#pragma once

#include "form/form1.h"
#include "form/rows.h"
#include "stats/stats_page.h"

#include <vector>

namespace kx::program {

constexpr std::string_view kDrawStatsItem = "抽取统计";
constexpr std::string_view kDrawStatsFile = "抽取统计.html";
constexpr std::string_view kDrawStatsUnwritten = "无法写入抽取统计，数据文件夹可能无法写入：";
constexpr std::string_view kDrawStatsCannotOpen = "无法打开抽取统计，它在这里：";

// Every class as the page shows it, in the order of the 班级 submenu with the class in use first; the data
// folder's own store too when it is in use or has a record. A record too large to be a record is left out.
// Each store's students' names come from its class list (名单.txt), as the file is now.
std::vector<stats::ClassRecord> classRecords(Form1& f);

std::span<const Row> drawStatsRows();

} // namespace kx::program
