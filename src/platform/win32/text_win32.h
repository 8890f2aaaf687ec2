// Text at the boundary between the program (UTF-8) and Windows (UTF-16, and code page 936 in files).
#pragma once

#include <string>
#include <string_view>

namespace kx::win32 {

constexpr unsigned kCodePageGbk = 936;

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view wide);

// Bytes in the given code page -> UTF-8, and back. Characters the code page lacks become '?'.
std::string fromCodePage(std::string_view bytes, unsigned codePage);
std::string toCodePage(std::string_view utf8, unsigned codePage);

} // namespace kx::win32
