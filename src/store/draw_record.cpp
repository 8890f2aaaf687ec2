#include "store/draw_record.h"

#include "platform/utf8.h"

#include <cstdio>

namespace kx::store {
namespace {

// Larger than a record of many years of lessons; a record larger still is taken as whole.
constexpr std::size_t kMaxRecordBytes = 32 * 1024 * 1024;

// What must come before the next line so that it starts whole: nothing for a record that ends its last line,
// the end of a line that a cut tore, or the mark and the header for a record that is not there yet.
std::string beforeNextLine(Folder d, const std::string& path) {
    const std::string header = std::string(kUtf8Mark) + std::string(kRecordHeader) + "\r\n";
    if (!d.files.fileExists(path)) return header;
    const auto bytes = d.files.readBytes(path, kMaxRecordBytes);
    if (!bytes) return {};             // too large to look at, or held by another program: taken as whole
    if (bytes->empty()) return header; // made, then cut before its first bytes
    if (bytes->ends_with("\r\n")) return {};
    return bytes->ends_with("\r") ? "\n" : "\r\n";
}

} // namespace

std::string recordLine(const LocalTime& when, int number, int limit) {
    char line[64];
    std::snprintf(line, sizeof line, "%04d-%02d-%02d,%02d:%02d:%02d,%d,%d\r\n", when.year, when.month,
                  when.day, when.hour, when.minute, when.second, number, limit);
    return line;
}

bool appendDrawRecord(Folder d, const LocalTime& when, int number, int limit) {
    if (!ensureDataFolder(d)) return false;
    const std::string path = d.savedir + std::string(kRecordFile);
    // Looked at once a run: after an append of this run landed whole, the record ends its last line.
    const std::string before = d.notes.recordEndsWhole ? std::string() : beforeNextLine(d, path);
    const bool appended = d.files.appendBytesFlushed(path, before + recordLine(when, number, limit));
    d.notes.recordEndsWhole = appended;
    return appended;
}

} // namespace kx::store
