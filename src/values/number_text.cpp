/*
 * Turns typed or stored text into numbers, and numbers back into text. textToNumber folds
 * full-width forms to ASCII, trims blanks, and checks the strict grammar of isPlainNumber before
 * it hands the text to strtod. textToInt16 rounds that result into 16 bits for store lines.
 * splitLines, numberForm, pattern00 and utf16Length stand on their own.
 */
#include "values/number_text.h"

#include <cmath>

namespace kx {
namespace {

// Full-width forms that a Chinese input method types, folded to their ASCII twins.
std::string foldFullWidth(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c0 = static_cast<unsigned char>(text[i]);
        // A three-byte form is read only when all three bytes are there; a sequence cut short at
        // the end is copied byte by byte.
        if (c0 == 0xEF && i + 2 < text.size()) {
            const auto c1 = static_cast<unsigned char>(text[i + 1]);
            const auto c2 = static_cast<unsigned char>(text[i + 2]);
            if (c1 == 0xBC && c2 >= 0x90 && c2 <= 0x99) { // U+FF10..U+FF19: ０..９
                out += static_cast<char>('0' + (c2 - 0x90));
                i += 2;
                continue;
            }
            if (c1 == 0xBC && (c2 == 0x8E || c2 == 0x8B || c2 == 0x8D)) { // ． ＋ －
                out += c2 == 0x8E ? '.' : c2 == 0x8B ? '+' : '-';
                i += 2;
                continue;
            }
        }
        // The ideographic space becomes ' ', so the trimming in textToNumber drops it like an
        // ASCII blank.
        if (c0 == 0xE3 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            static_cast<unsigned char>(text[i + 2]) == 0x80) { // U+3000 ideographic space
            out += ' ';
            i += 2;
            continue;
        }
        out += static_cast<char>(c0);
    }
    return out;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// sign? (digits ('.' digits?)? | '.' digits) (('e'|'E') sign? digits)?
bool isPlainNumber(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++digits;
    }
    // A sign or a dot without any digit is refused: "+", "." and "-." give nothing, while "5." and
    // ".5" pass.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++expDigits;
        // "1e" and "1e+" have no exponent digits and are refused.
        if (expDigits == 0) return false;
    }
    // Anything left over fails: "12abc", and "0x10" (stops at 'x'), which strtod alone would read
    // as hexadecimal.
    return i == s.size();
}

} // namespace

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i++];
        if (c != '\r') {
            line += c;
            continue;
        }
        // A CR followed by LF is one line end, so "a\r\r\nb" gives "a", "" and "b".
        if (i < text.size() && text[i] == '\n') ++i;
        lines.push_back(std::move(line));
        line.clear();
    }
    // A text ending in a line end adds no empty last line: "a\r\n" gives just "a".
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::optional<double> textToNumber(std::string_view text) {
    const std::string folded = foldFullWidth(text);
    std::size_t begin = 0, end = folded.size();
    while (begin < end && isBlank(folded[begin]))
        ++begin;
    while (end > begin && isBlank(folded[end - 1]))
        --end;
    const std::string number = folded.substr(begin, end - begin);
    if (!isPlainNumber(number)) return std::nullopt;
    const double value = std::strtod(number.c_str(), nullptr);
    // strtod gives infinity for a value too large for a double, such as "1e999"; that gives
    // nothing.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::int16_t> textToInt16(std::string_view text) {
    const auto value = textToNumber(text);
    if (!value) return std::nullopt;
    // 2.5 gives 2, 3.5 gives 4, and -0.5 gives 0.
    const double rounded = std::nearbyint(*value); // the default rounding mode: halves to even
    // The range is checked after rounding: 32767.4 gives 32767, but 32767.5 rounds to 32768 and
    // gives nothing.
    if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::string numberForm(std::int16_t value) {
    const int v = value;
    // 5 gives " 5 \r\n" and -5 gives "-5 \r\n".
    return (v < 0 ? "-" + std::to_string(-v) : " " + std::to_string(v)) + " \r\n";
}

std::string pattern00(int value) {
    // The negation is done in long long, so the most negative int does not overflow. 7 gives "07",
    // -7 gives "-07", 123 gives "123".
    const std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    return (value < 0 ? "-" : "") + (digits.size() < 2 ? "0" + digits : digits);
}

int utf16Length(std::string_view text) {
    int units = 0;
    for (unsigned char c : text) {
        // Bytes of the form 10xxxxxx continue a character and add nothing. Each lead byte adds 1,
        // or 2 from F0 on: "a中😀" counts 1 + 1 + 2 = 4.
        if ((c & 0xC0) == 0x80) continue; // continuation byte
        units += (c >= 0xF0) ? 2 : 1;     // four-byte sequences need a surrogate pair
    }
    return units;
}

} // namespace kx
