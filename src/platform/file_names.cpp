#include "platform/file_names.h"

#include "platform/utf8.h"

#include <cstdint>

namespace kx {
namespace {

// Small letters and their capitals as runs: every `step`th character from `first` to `last` is a small
// letter whose capital is `delta` away. Letters that Windows' table may leave alone are not here: the dotless
// ı and the long ſ (whose capitals would be the ASCII I and S), and µ (the Greek Μ).
struct CaseRun {
    char32_t first;
    char32_t last;
    std::int32_t delta;
    char32_t step;
};

constexpr CaseRun kCaseRuns[] = {
    // Basic Latin and Latin-1
    {0x0061, 0x007A, -32, 1},
    {0x00E0, 0x00F6, -32, 1},
    {0x00F8, 0x00FE, -32, 1},
    {0x00FF, 0x00FF, 121, 1}, // ÿ Ÿ
    // Latin Extended-A: capital and small in pairs
    {0x0101, 0x012F, -1, 2},
    {0x0133, 0x0137, -1, 2},
    {0x013A, 0x0148, -1, 2},
    {0x014B, 0x0177, -1, 2},
    {0x017A, 0x017E, -1, 2},
    // Latin Extended-B
    {0x0180, 0x0180, 195, 1},
    {0x0183, 0x0185, -1, 2},
    {0x0188, 0x0188, -1, 1},
    {0x018C, 0x018C, -1, 1},
    {0x0192, 0x0192, -1, 1},
    {0x0195, 0x0195, 97, 1},
    {0x0199, 0x0199, -1, 1},
    {0x019A, 0x019A, 163, 1},
    {0x019E, 0x019E, 130, 1},
    {0x01A1, 0x01A5, -1, 2},
    {0x01A8, 0x01A8, -1, 1},
    {0x01AD, 0x01AD, -1, 1},
    {0x01B0, 0x01B0, -1, 1},
    {0x01B4, 0x01B6, -1, 2},
    {0x01B9, 0x01B9, -1, 1},
    {0x01BD, 0x01BD, -1, 1},
    {0x01BF, 0x01BF, 56, 1},
    {0x01C5, 0x01C5, -1, 1}, // ǅ and ǆ are Ǆ
    {0x01C6, 0x01C6, -2, 1},
    {0x01C8, 0x01C8, -1, 1},
    {0x01C9, 0x01C9, -2, 1},
    {0x01CB, 0x01CB, -1, 1},
    {0x01CC, 0x01CC, -2, 1},
    {0x01CE, 0x01DC, -1, 2},
    {0x01DD, 0x01DD, -79, 1},
    {0x01DF, 0x01EF, -1, 2},
    {0x01F2, 0x01F2, -1, 1},
    {0x01F3, 0x01F3, -2, 1},
    {0x01F5, 0x01F5, -1, 1},
    {0x01F9, 0x021F, -1, 2},
    {0x0223, 0x0233, -1, 2},
    {0x023C, 0x023C, -1, 1},
    {0x0242, 0x0242, -1, 1},
    {0x0247, 0x024F, -1, 2},
    // Greek: with tonos, the final sigma as Σ, the archaic letters in pairs
    {0x03AC, 0x03AC, -38, 1},
    {0x03AD, 0x03AF, -37, 1},
    {0x03B1, 0x03C1, -32, 1},
    {0x03C2, 0x03C2, -31, 1},
    {0x03C3, 0x03CB, -32, 1},
    {0x03CC, 0x03CC, -64, 1},
    {0x03CD, 0x03CE, -63, 1},
    {0x03D9, 0x03EF, -1, 2},
    // Cyrillic
    {0x0430, 0x044F, -32, 1},
    {0x0450, 0x045F, -80, 1},
    {0x0461, 0x0481, -1, 2},
    {0x048B, 0x04BF, -1, 2},
    {0x04C2, 0x04CE, -1, 2},
    {0x04CF, 0x04CF, -15, 1},
    {0x04D1, 0x052F, -1, 2},
    // Armenian
    {0x0561, 0x0586, -48, 1},
    // Latin Extended Additional (Vietnamese among them)
    {0x1E01, 0x1E95, -1, 2},
    {0x1EA1, 0x1EFF, -1, 2},
    // Roman numerals, circled letters, fullwidth letters
    {0x2170, 0x217F, -16, 1},
    {0x24D0, 0x24E9, -26, 1},
    {0xFF41, 0xFF5A, -32, 1},
};

char32_t capitalOf(char32_t c) {
    for (const auto& run : kCaseRuns)
        if (c >= run.first && c <= run.last && (c - run.first) % run.step == 0)
            return static_cast<char32_t>(static_cast<std::int32_t>(c) + run.delta);
    return c;
}

// The length of the UTF-8 sequence at `at` and its character; 0 when the bytes there are no sequence.
std::size_t decodeAt(std::string_view text, std::size_t at, char32_t& c) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || at + length > text.size()) return 0;
    c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return 0;
        c = (c << 6) | (next & 0x3F);
    }
    return length;
}

} // namespace

std::string upperFileName(std::string_view utf8) {
    std::string upper;
    upper.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = decodeAt(utf8, at, c);
        if (length == 0) { // not UTF-8: the byte as it is
            upper += utf8[at++];
            continue;
        }
        appendUtf8(upper, capitalOf(c));
        at += length;
    }
    return upper;
}

bool sameFileName(std::string_view a, std::string_view b) {
    return upperFileName(a) == upperFileName(b);
}

} // namespace kx
