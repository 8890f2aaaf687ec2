// The record of every draw: "抽取记录.csv" in the data folder, one line a committed number, for the teacher
// to open in Excel or WPS (UTF-8 with a byte order mark, CR LF, a header line). It only grows: each line is
// appended and flushed at the commit, and the program never reads it back at start.
#pragma once

#include "platform/platform.h"
#include "store/folder.h"

#include <optional>
#include <string>
#include <string_view>

namespace kx::store {

constexpr std::string_view kRecordFile = "抽取记录.csv";
constexpr std::string_view kRecordHeader = "日期,时间,号码,上限";
// The header of a record begun while the class list named students: a fifth column for the names.
constexpr std::string_view kRecordHeaderWithNames = "日期,时间,号码,上限,姓名";

// The student's name beside the number, while a class list names students: the name (empty when the list
// has none for the number). Nothing without a list: the line is as it always was.
using RecordedName = std::optional<std::string_view>;

// One committed number: "2026-12-14,08:05:31,17,45" and CR LF; with a list, the name as a fifth field
// ("…,45,张三", "…,45," without a name), quoted as CSV quotes a field that holds a comma or a quote.
std::string recordLine(const LocalTime& when, int number, int limit, RecordedName name = std::nullopt);

// A text as one CSV field: as it is, or in double quotes with its quotes doubled when it holds a comma, a
// quote or a line end.
std::string csvField(std::string_view text);

// Appends the lines kept for this store's record from appends that failed, then `drawLine` (recordLine's, of
// the draw just made; none at a switch and at the close), in one append. A new record first gets the byte
// order mark and the header (with the names' column when its first line has a name's field; an existing
// record keeps its header); a last line that a power cut tore is ended first, so that the next starts whole.
// False when it could not be written (the folder cannot be written, another program holds the file locked):
// that never stops the draw, and the lines are kept (StoreNotes::unwrittenLines) to go in, in their order and
// with their time, before the next that lands. True when nothing is left to write.
bool appendToRecord(Folder d, std::optional<std::string> drawLine = std::nullopt);

} // namespace kx::store
