// The page of "抽取统计": one self-contained UTF-8 HTML text (inline CSS and SVG, no script, nothing fetched)
// that shows each class's draws as a picture, for the term and then for the whole record.
#pragma once

#include "platform/platform.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kx::stats {

// One class as the page is handed it: its name, its limit today, its record's bytes, and its students' names
// by number (empty when the class has no list).
struct ClassRecord {
    std::string name;
    int limit = 0;
    std::string recordBytes;
    std::map<int, std::string> names;
};

// Text made safe to stand in HTML, in an element or in an attribute in either quote.
std::string htmlEscape(std::string_view text);

// The page for these classes, in the order given; `today` decides the term.
std::string statsPage(const std::vector<ClassRecord>& classes, const LocalTime& today);

} // namespace kx::stats
