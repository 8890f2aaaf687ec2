/*
 * Checks the conversions between text and numbers: splitting text into lines, reading a number
 * typed by hand, reading it as a 16-bit integer, and writing a number back as a line. The last
 * numberForm check passes its output through splitLines and textToInt16, so the written form and
 * the read form must agree.
 */
#include "values/number_text.h"

#include <gtest/gtest.h>

namespace kx {
namespace {

// A final terminator ends a line without starting an empty one, so 5\r\n\r\n gives 5 and one empty
// line, while in x\r\n\n the lone line feed is kept as the text of a last line.
TEST(SplitLines, CrLfAndLoneCrEndLinesButLoneLfDoesNot) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"7", {"7"}},
        {" 7 \r\n", {" 7 "}},
        {"3\r\n9\r\n", {"3", "9"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\r\n", {"a\nb"}},
        {"\r\n", {""}},
        {"5\r\n\r\n", {"5", ""}},
        {"x\r\n\n", {"x", "\n"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitLines(c.text), c.lines) << "text: " << c.text;
}

TEST(TextToNumber, AcceptsWhatATeacherTypes) {
    struct Case {
        std::string text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"60", 60},
        {" 60 ", 60},
        {"-5", -5},
        {"+7", 7},
        {"30.5", 30.5},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"６０", 60},
        {"３０．５", 30.5},
        {"\xE3\x80\x80"
         "31",
         31},
        {"－２", -2},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"abc", std::nullopt},
        {"6 0", std::nullopt},
        {"60x", std::nullopt},
        {"1e999", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textToNumber(c.text), c.value) << "text: " << c.text;
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4; 32767.5 would round to 32768, one
// past the largest int16_t, so it is refused.
TEST(TextToInt16, RoundsHalvesToEvenAndRejectsOutOfRange) {
    struct Case {
        std::string text;
        std::optional<std::int16_t> value;
    };
    const Case cases[] = {
        {"3.5", 4},
        {"2.5", 2},
        {"-2.5", -2},
        {" 31 ", 31},
        {"32767", 32767},
        {"-32768", -32768},
        {"32767.5", std::nullopt},
        {"32768", std::nullopt},
        {"-32769", std::nullopt},
        {"", std::nullopt},
        {"seven", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textToInt16(c.text), c.value) << "text: " << c.text;
}

// The sign has a column of its own, a blank when the number is not negative, and a blank then CR
// LF follows the digits.
TEST(NumberForm, BlankOrMinusDigitsBlankCrLf) {
    EXPECT_EQ(numberForm(7), " 7 \r\n");
    EXPECT_EQ(numberForm(31), " 31 \r\n");
    EXPECT_EQ(numberForm(0), " 0 \r\n");
    EXPECT_EQ(numberForm(-12), "-12 \r\n");
    EXPECT_EQ(numberForm(-32768), "-32768 \r\n");
    EXPECT_EQ(textToInt16(splitLines(numberForm(-32768)).at(0)), -32768);
}

TEST(Pattern00, PadsToTwoDigits) {
    EXPECT_EQ(pattern00(7), "07");
    EXPECT_EQ(pattern00(42), "42");
    EXPECT_EQ(pattern00(100), "100");
    EXPECT_EQ(pattern00(0), "00");
}

} // namespace
} // namespace kx
