// Where Kestrix looks for a newer version, and the project's web site: the one place that names the host.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kx::about {

constexpr std::string_view kWebHost = "kestrix.app";
constexpr std::string_view kUpdatePath = "/kxupdate/17.htm"; // 17: version 1.7
constexpr std::string_view kUpdateMarker = "haveupdate";     // in the page's text: a newer version exists

// The page is fetched silently; both bounds keep a misbehaving server from holding on to the program.
constexpr std::size_t kUpdatePageMaxBytes = 256 * 1024;
constexpr unsigned kUpdateTimeoutMs = 15000;

inline std::string webSite() {
    return "https://" + std::string(kWebHost) + "/";
}

// The page that says whether a newer version exists, on the project's own host.
inline std::string projectUpdateUrl() {
    return "https://" + std::string(kWebHost) + std::string(kUpdatePath);
}

} // namespace kx::about
