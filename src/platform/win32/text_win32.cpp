/*
 * Converts text between UTF-8, UTF-16 and other code pages with MultiByteToWideChar and
 * WideCharToMultiByte; fromCodePage and toCodePage go through UTF-16 in between. Each conversion
 * first asks for the output length with a null buffer, then converts into a string of exactly that
 * size.
 */
#include "platform/win32/text_win32.h"

#include <windows.h>

#include <climits>

namespace kx::win32 {
namespace {

std::wstring toWide(std::string_view bytes, unsigned codePage) {
    // Empty input, input too long for the API's int length, and any input the API rejects (n <= 0)
    // all give an empty string.
    if (bytes.empty() || bytes.size() > INT_MAX) return {};
    const int n = MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    if (n <= 0) return {};
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), n);
    return out;
}

std::string fromWide(std::wstring_view wide, unsigned codePage) {
    if (wide.empty() || wide.size() > INT_MAX) return {};
    const int n = WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                      nullptr, nullptr);
    if (n <= 0) return {};
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr,
                        nullptr);
    return out;
}

} // namespace

std::wstring widen(std::string_view utf8) {
    return toWide(utf8, CP_UTF8);
}
std::string narrow(std::wstring_view wide) {
    return fromWide(wide, CP_UTF8);
}
std::string fromCodePage(std::string_view bytes, unsigned codePage) {
    return narrow(toWide(bytes, codePage));
}
std::string toCodePage(std::string_view utf8, unsigned codePage) {
    return fromWide(widen(utf8), codePage);
}

} // namespace kx::win32
