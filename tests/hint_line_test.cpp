// The hint line's texts as a reader reads them: each hint is written in its lines, and each line fits the
// hint line whole, so that the label never breaks one inside a word.
#include "form/folder_hint.h"
#include "form/window_look.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kx::test {
namespace {

// The hint line holds two lines of about 21 columns at its design font (1935 twips of 9-point text; a
// character outside ASCII takes two columns). A line of a column or two more is drawn a size smaller, whole,
// by the label's fit (seen on the screenshots at 96 and 144 DPI); a longer one would break inside a word.
constexpr int kHintLines = 2;
constexpr int kHintColumns = 22;

int columns(const std::string& line) {
    int n = 0;
    for (const unsigned char c : line)
        if (c < 0x80)
            ++n;
        else if (c >= 0xC0)
            n += 2; // the lead byte of a character outside ASCII
    return n;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t from = 0;;) {
        const auto end = text.find("\r\n", from);
        out.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) return out;
        from = end + 2;
    }
}

TEST(HintLine, EveryHintIsWrittenInLinesThatFitWhole) {
    const std::string hints[] = {
        std::string(form::kHintDefault),
        std::string(form::kHintCustomFolder),
        std::string(form::kHintCustomFolderUnreadable),
        std::string(form::kHintRecordUnwritable),
        std::string(form::kHintDrawn),
        std::string(form::kHintDrawnUnsaved),
        form::cannotSaveHint("C:\\Users\\teacher\\DAreri\\"),
        form::cannotSaveHint("E:\\班级资料\\三年级\\二班\\Dareri\\"),
    };
    for (const auto& hint : hints) {
        SCOPED_TRACE(hint);
        const auto parts = lines(hint);
        EXPECT_LE(static_cast<int>(parts.size()), kHintLines);
        for (const auto& line : parts) {
            EXPECT_FALSE(line.empty());
            EXPECT_LE(columns(line), kHintColumns) << line;
        }
    }
}

} // namespace
} // namespace kx::test
