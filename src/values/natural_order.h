// The order in which a teacher expects names with numbers in them: 2班 before 10班, 二年级 before 十年级.
#pragma once

#include <string_view>

namespace kx::values {

// True when `a` comes before `b`. A run of ASCII digits, or of the Chinese numerals
// 一二三四五六七八九十〇零两 (十二 is 12, 二十 is 20, 二〇 is 20), is one number and compares with another
// run by its value, whatever its digits (一年级, 2班, 十年级); a number comes before any other character, and
// the other characters compare by their code points. Names equal so far (2班 and 二班, 02班) fall back to
// their code points, so two different names are never equal.
bool naturalLess(std::string_view a, std::string_view b);

} // namespace kx::values
