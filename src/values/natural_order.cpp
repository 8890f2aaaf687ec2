#include "values/natural_order.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace kx::values {
namespace {

// One code point of UTF-8 text; `at` moves to the next. A byte that starts no whole character is itself.
char32_t decodeAt(std::string_view s, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (at + length > s.size()) return byte(at++);
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        c = (c << 6) | (byte(at + i) & 0x3F);
    at += length;
    return c;
}

// The value of a Chinese numeral, 10 for 十; nothing for any other character.
std::optional<int> chineseNumeral(char32_t c) {
    switch (c) {
    case U'〇':
    case U'零': return 0;
    case U'一': return 1;
    case U'二':
    case U'两': return 2;
    case U'三': return 3;
    case U'四': return 4;
    case U'五': return 5;
    case U'六': return 6;
    case U'七': return 7;
    case U'八': return 8;
    case U'九': return 9;
    case U'十': return 10;
    default: return std::nullopt;
    }
}

std::optional<int> asciiDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    return std::nullopt;
}

// A run of Chinese numerals by value: digits in a row are read digit by digit (二〇二六 is 2026); 十 makes
// what stands before it (or 一) tens and adds what follows (十二 is 12, 三十五 is 35). A sum too large for 64
// bits stays at the largest.
std::uint64_t chineseValue(const std::string& digits) {
    constexpr auto kMax = std::numeric_limits<std::uint64_t>::max();
    const auto timesTenPlus = [&](std::uint64_t v, std::uint64_t add) {
        return v > (kMax - add) / 10 ? kMax : v * 10 + add;
    };
    std::uint64_t tens = 0, units = 0;
    for (const char d : digits) {
        if (d == 10) {
            const std::uint64_t more = timesTenPlus(units == 0 ? 1 : units, 0);
            tens = tens > kMax - more ? kMax : tens + more;
            units = 0;
        } else {
            units = timesTenPlus(units, static_cast<std::uint64_t>(d));
        }
    }
    return tens > kMax - units ? kMax : tens + units;
}

// One piece of a name: a number (a run of digits of one kind, as its decimal digits without leading zeros,
// so that a run of any length compares exactly) or a single other character.
struct Piece {
    char32_t first = 0; // the code point of a character
    std::optional<std::string> number;
};

Piece nextPiece(std::string_view s, std::size_t& at) {
    std::size_t next = at;
    const char32_t first = decodeAt(s, next);
    const bool ascii = asciiDigit(first).has_value();
    const auto digit = ascii ? asciiDigit : chineseNumeral;
    if (!digit(first)) {
        at = next;
        return {first, std::nullopt};
    }
    std::string digits; // one value per character
    while (at < s.size()) {
        next = at;
        const auto d = digit(decodeAt(s, next));
        if (!d) break;
        digits.push_back(static_cast<char>(*d));
        at = next;
    }
    std::string number;
    if (ascii) {
        for (const char d : digits)
            if (!number.empty() || d != 0) number.push_back(static_cast<char>('0' + d));
    } else if (const std::uint64_t value = chineseValue(digits); value != 0) {
        number = std::to_string(value);
    }
    return {first, number};
}

bool numberLess(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

} // namespace

bool naturalLess(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const Piece x = nextPiece(a, i), y = nextPiece(b, j);
        if (x.number && y.number) {
            if (*x.number != *y.number) return numberLess(*x.number, *y.number);
        } else if (x.number || y.number) {
            return x.number.has_value(); // a number before any other character, whatever its digits
        } else if (x.first != y.first) {
            return x.first < y.first;
        }
    }
    if ((i < a.size()) != (j < b.size())) return j < b.size(); // the one that ends first comes first
    return a < b; // equal so far (2班, 二班, 02班): UTF-8 bytes compare as code points do
}

} // namespace kx::values
