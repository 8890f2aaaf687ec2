// A menu item's text as Windows must be given it to show it as written: in a menu, "&" marks the next
// character as the item's access key (underlined, "&&" for an "&" itself). The tray's items name classes,
// which a teacher may have called "A&B": the Win32 tray hands Windows each item's text through this.
#pragma once

#include <string>
#include <string_view>

namespace kx {

inline std::string literalMenuText(std::string_view text) {
    std::string literal;
    literal.reserve(text.size());
    for (char c : text) {
        literal += c;
        if (c == '&') literal += '&';
    }
    return literal;
}

} // namespace kx
