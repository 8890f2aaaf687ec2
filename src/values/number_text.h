// Text forms of numbers and lines, shared by the store and the upper limit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

// Splits text into lines: CR LF or a lone CR ends a line; a lone LF stays part of the line.
// A last line without a line end counts; an empty text has no lines.
std::vector<std::string> splitLines(std::string_view text);

// A number as a teacher types it: blanks around it ignored (full-width blanks too), a sign, digits
// with an optional fraction and exponent; full-width digits count as digits. Anything else: nothing.
std::optional<double> textToNumber(std::string_view text);

// A line of a store file as a 16-bit number: the fraction rounded half to even; out of range: nothing.
std::optional<std::int16_t> textToInt16(std::string_view text);

// The stored number form: blank or minus, digits, one blank, CR LF.
std::string numberForm(std::int16_t value);

// The display pattern "00": at least two digits, zero-padded.
std::string pattern00(int value);

// Length of UTF-8 text in UTF-16 code units: what a text box counts as its caret positions.
int utf16Length(std::string_view text);

} // namespace kx
