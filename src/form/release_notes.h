// The release notes shown in the About dialog, newest version first.
#pragma once

#include <string_view>

namespace kx::about {

// Blocks of a heading "v<version>(<year>.<month>.<day>)" and entries starting with "-", lines of at
// most 35 characters, an empty line between blocks; the text ends with CR LF, four blanks, CR LF.
extern const std::string_view kReleaseNotes;

} // namespace kx::about
