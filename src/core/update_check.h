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

// KX_UPDATE_URL is defined only by the end-to-end test build of the program, which fetches the page
// from a server on the loopback; kestrix.exe itself always asks its own host.
inline std::string updateUrl() {
#ifdef KX_UPDATE_URL
    return KX_UPDATE_URL;
#else
    return "https://" + std::string(kWebHost) + std::string(kUpdatePath);
#endif
}

} // namespace kx::about
