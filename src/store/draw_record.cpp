#include "store/draw_record.h"

#include "platform/utf8.h"
#include "store/store_files.h"

#include <algorithm>
#include <cstdio>

namespace kx::store {
namespace {

// Larger than a record of many years of lessons; a record larger still is taken as whole.
constexpr std::size_t kMaxRecordBytes = 32 * 1024 * 1024;

// A line of recordLine's with the names' column: its four fields need three commas, a name's field a fourth.
bool hasNameField(std::string_view line) {
    return std::count(line.begin(), line.end(), ',') >= 4;
}

// What must come before the next line so that it starts whole: nothing for a record that ends its last line,
// the end of a line that a cut tore, or the mark and the header for a record that is not there yet.
std::string beforeNextLine(Folder d, const std::string& path, bool withNames) {
    const std::string header =
        std::string(kUtf8Mark) + std::string(withNames ? kRecordHeaderWithNames : kRecordHeader) + "\r\n";
    if (!d.files.fileExists(path)) return header;
    const auto bytes = d.files.readBytes(path, kMaxRecordBytes);
    if (!bytes) return {};             // too large to look at, or held by another program: taken as whole
    if (bytes->empty()) return header; // made, then cut before its first bytes
    if (bytes->ends_with("\r\n")) return {};
    return bytes->ends_with("\r") ? "\n" : "\r\n";
}

} // namespace

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string recordLine(const LocalTime& when, int number, int limit, RecordedName name) {
    char line[64];
    std::snprintf(line, sizeof line, "%04d-%02d-%02d,%02d:%02d:%02d,%d,%d", when.year, when.month, when.day,
                  when.hour, when.minute, when.second, number, limit);
    return std::string(line) + (name ? "," + csvField(*name) : std::string()) + "\r\n";
}

bool appendToRecord(Folder d, std::optional<std::string> drawLine) {
    auto& lines = d.notes.unwrittenLines;
    if (drawLine) lines.push_back(std::move(*drawLine));
    while (lines.size() > kMaxUnwrittenLines)
        lines.pop_front();
    if (lines.empty()) return true;
    bool appended = false;
    if (ensureDataFolder(d)) {
        const std::string path = d.savedir + std::string(kRecordFile);
        // Looked at once a run: after an append of this run landed whole, the record ends its last line.
        std::string text =
            d.notes.recordEndsWhole ? std::string() : beforeNextLine(d, path, hasNameField(lines.front()));
        for (const auto& line : lines)
            text += line;
        appended = d.files.appendBytesFlushed(path, text);
    }
    // After a failure the record may have changed (a stick put back, a file another program rewrote): the
    // next append looks at it again.
    d.notes.recordEndsWhole = appended;
    d.notes.recordFailed = !appended;
    if (appended) lines.clear();
    return appended;
}

} // namespace kx::store
