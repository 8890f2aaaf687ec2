/*
 * Splits a Windows path into its drive root and folder names, and rebuilds it in the form Windows
 * keeps. rootLength serves both windowsFolderPath and callers that must tell an absolute path from
 * a relative one.
 */
#include "store/folder_path.h"

#include <algorithm>
#include <vector>

namespace kx::store {
namespace {

std::string withoutTrailingSpacesAndDots(std::string name) {
    // Dot names are kept whole; trimming would make them empty, and empty names are dropped.
    if (name == "." || name == "..") return name;
    while (!name.empty() && (name.back() == ' ' || name.back() == '.'))
        name.pop_back();
    return name;
}

} // namespace

std::size_t rootLength(std::string_view path) {
    if (path.starts_with("\\\\")) {
        const auto serverEnd = path.find('\\', 2);
        if (serverEnd == std::string_view::npos) return path.size();
        const auto shareEnd = path.find('\\', serverEnd + 1);
        // For \\server\share\x the root ends before the third backslash; an unfinished \\server
        // counts as root through its end.
        return shareEnd == std::string_view::npos ? path.size() : shareEnd;
    }
    return path.size() >= 2 && path[1] == ':' ? 2 : 0;
}

std::string windowsFolderPath(std::string_view path) {
    std::string slashed(path);
    std::replace(slashed.begin(), slashed.end(), '/', '\\');
    const std::size_t root = rootLength(slashed);
    std::string out = slashed.substr(0, root);
    const bool rooted = root > 0 || slashed.starts_with('\\');
    bool first = true;
    // Running to start == size visits the name after the last backslash, and empty names from
    // doubled or trailing backslashes are skipped: "c:/a//b./" gives "c:\a\b".
    for (std::size_t start = root; start <= slashed.size();) {
        auto end = slashed.find('\\', start);
        if (end == std::string::npos) end = slashed.size();
        const std::string name = withoutTrailingSpacesAndDots(slashed.substr(start, end - start));
        if (!name.empty()) {
            // The first name of a relative path gets no leading backslash.
            if (!first || rooted) out += '\\';
            out += name;
            first = false;
        }
        start = end + 1;
    }
    return out;
}

std::string joinPath(std::string_view folder, std::string_view name) {
    std::string joined(folder);
    while (!joined.empty() && joined.back() == '\\')
        joined.pop_back();
    return joined + "\\" + std::string(name);
}

} // namespace kx::store
