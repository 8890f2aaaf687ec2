// The text of a web page as a browser shows it: no markup, comments or attribute values, nothing from
// <script>, <style> or the document's <title>, character references decoded.
#pragma once

#include <string>
#include <string_view>

namespace kx::about {

// html: UTF-8. The result is UTF-8. Work and memory are linear in the input's length.
std::string pageText(std::string_view html);

} // namespace kx::about
