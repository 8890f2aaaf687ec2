// The tray's "打开抽取记录": the record of draws of the store in use, in the program Windows opens a .csv
// with (Excel, WPS); without one the teacher is told where it is.
#pragma once

#include "form/form1.h"
#include "form/rows.h"

namespace kx::program {

constexpr std::string_view kOpenRecordItem = "打开抽取记录";
constexpr std::string_view kNoRecordYet = "还没有抽取记录：抽中第一个号码后才会有。";
constexpr std::string_view kRecordCannotOpen = "无法打开抽取记录，它在这里：";

std::span<const Row> openRecordRows();

} // namespace kx::program
