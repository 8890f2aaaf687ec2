#include "form/folder_hint.h"

#include "store/folder.h"
#include "store/folder_path.h"

namespace kx::form {
namespace {

int columnsOf(std::string_view text) {
    int columns = 0;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80)
            ++columns;
        else if (u >= 0xC0)
            columns += 2; // the lead byte of a UTF-8 sequence
    }
    return columns;
}

// The last characters of text that fit in the columns, whole UTF-8 sequences only.
std::string tailOf(const std::string& text, int columns) {
    std::size_t start = text.size();
    while (start > 0) {
        std::size_t lead = start - 1;
        while (lead > 0 && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80)
            --lead;
        if (columnsOf(std::string_view(text).substr(lead)) > columns) break;
        start = lead;
    }
    return text.substr(start);
}

} // namespace

std::string cannotSaveHint(std::string_view folder) {
    return std::string(kCannotSaveHint) + "\r\n" +
           shortenPath(store::dataFolderPath(folder), kHintPathColumns);
}

std::string shortenPath(const std::string& path, int columns) {
    if (columnsOf(path) <= columns) return path;
    const std::string head = path.substr(0, store::rootLength(path)) + "\\...";
    const int left = columns - columnsOf(head);
    // Whole trailing folders while they fit, else the end of the last one.
    std::string tail;
    for (std::size_t cut = path.size(); cut != std::string::npos && cut > store::rootLength(path);) {
        const auto slash = path.rfind('\\', cut - 1);
        if (slash == std::string::npos || slash < store::rootLength(path)) break;
        const std::string candidate = path.substr(slash);
        if (columnsOf(candidate) > left) break;
        tail = candidate;
        cut = slash;
    }
    if (!tail.empty()) return head + tail;
    // A network share is where the teacher looks first: its "\\server\share" stays whole when it fits.
    if (path.starts_with("\\\\") && left >= 0) return head;
    return "..." + tailOf(path, columns - 3);
}

} // namespace kx::form
