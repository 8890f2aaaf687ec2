// The order of the class list: numbers in names by their value, whether written in digits or in Chinese.
#include "values/natural_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kx::test {
namespace {

using Names = std::vector<std::string>;

// Sorts a copy, so each case's given list stays as written; std::sort needs naturalLess to be a
// strict weak order, which the second test checks.
Names naturallySorted(Names names) {
    std::sort(names.begin(), names.end(), values::naturalLess);
    return names;
}

// Each case pairs a scrambled list with the order naturalLess must give: a number in digits or
// Chinese numerals counts as one value, so 十一班 (11) sorts after 九班 (9) and 10班 after 2班.
TEST(NaturalOrder, NumbersInNamesCompareByTheirValue) {
    struct Case {
        const char* what;
        Names given, sorted;
    };
    // In the equal-values case 二年级 and 2班 both hold 2, so the text after the number decides: 年 has
    // a lower code point than 班, putting 二年级 first, and likewise 十年级 before 10班.
    const Case cases[] = {
        {"a week's grades",
         {"六年级", "一年级", "三年级", "二年级", "五年级", "四年级"},
         {"一年级", "二年级", "三年级", "四年级", "五年级", "六年级"}},
        {"digits", {"10班", "2班", "1班", "21班"}, {"1班", "2班", "10班", "21班"}},
        {"leading zeros", {"10班", "007班", "8班", "0班"}, {"0班", "007班", "8班", "10班"}},
        {"tens in Chinese",
         {"二十班", "十一班", "九班", "十九班", "十班", "二十三班", "三十班"},
         {"九班", "十班", "十一班", "十九班", "二十班", "二十三班", "三十班"}},
        {"两 and 零/〇", {"三班", "两班", "一班", "零班"}, {"零班", "一班", "两班", "三班"}},
        {"years written digit by digit",
         {"二〇二六届", "二〇二五届", "二〇一九届"},
         {"二〇一九届", "二〇二五届", "二〇二六届"}},
        {"a number inside a name",
         {"高一(10)班", "高二(1)班", "高一(3)班", "高一(2)班"},
         {"高一(2)班", "高一(3)班", "高一(10)班", "高二(1)班"}},
        {"numbers of both kinds by value, before letters",
         {"一年级", "10班", "Class B", "2班", "Class A", "3"},
         {"一年级", "2班", "3", "10班", "Class A", "Class B"}},
        {"equal values: the rest decides",
         {"一年级", "十年级", "二年级", "10班", "2班"},
         {"一年级", "二年级", "2班", "十年级", "10班"}},
        {"a name that is the start of another", {"3班A", "3班", "3"}, {"3", "3班", "3班A"}},
        {"digit runs longer than 64 bits",
         {"100000000000000000000班", "99999999999999999999班", "7班"},
         {"7班", "99999999999999999999班", "100000000000000000000班"}},
        {"the rest by code point", {"b", "B", "a", "初一", "高一"}, {"B", "a", "b", "初一", "高一"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(naturallySorted(c.given), c.sorted);
    }
}

// Names of equal value are still told apart, the same way each time, so that a sort is a sort.
TEST(NaturalOrder, NamesOfEqualValueStayDistinctAndTheOrderIsStrict) {
    // Several names hold the same value (2班, 二班, 02班 and 两班 are all 2; 十班, 10班 and 一十班 are all
    // 10), so a comparison by value alone would call them equal and fail the checks below.
    const Names names{"2班",    "二班", "02班",    "两班", "十班", "10班",     "一十班", "",   "班",  "1",
                      "一年级", "A班",  "Class A", "统一", "统计", "\xE4\xB8", "\xFF",   "a1", "a一", "a b"};
    // Checks a strict order over every pair and triple of these 20 names: no name is less than
    // itself, of two different names exactly one is less, and less carries through a chain.
    for (const auto& a : names) {
        EXPECT_FALSE(values::naturalLess(a, a)) << a;
        for (const auto& b : names) {
            if (a == b) continue;
            EXPECT_NE(values::naturalLess(a, b), values::naturalLess(b, a)) << a << " / " << b;
            for (const auto& c : names) {
                if (values::naturalLess(a, b) && values::naturalLess(b, c)) {
                    EXPECT_TRUE(values::naturalLess(a, c)) << a << " < " << b << " < " << c;
                }
            }
        }
    }
    EXPECT_TRUE(values::naturalLess("2班", "3班"));
    EXPECT_TRUE(values::naturalLess("二班", "3班"));
    EXPECT_TRUE(values::naturalLess("2班", "三班"));
    EXPECT_TRUE(values::naturalLess("十班", "11班"));
    EXPECT_TRUE(values::naturalLess("统一", "统计")) << "a number before any other character";
    EXPECT_TRUE(values::naturalLess("9", "A"));
}

} // namespace
} // namespace kx::test
