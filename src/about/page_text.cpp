#include "about/page_text.h"

#include "platform/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kx::about {
namespace {

bool isAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isAlnum(char c) {
    return isAlpha(c) || isDigit(c);
}
bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    return text.size() == lowerWord.size() && std::equal(text.begin(), text.end(), lowerWord.begin(),
                                                         [](char a, char b) { return lower(a) == b; });
}

// ------------------------------------------------------------------------------- character references

struct NamedReference {
    std::string_view name;
    char32_t code;
    bool withoutSemicolon; // old pages write these without the closing semicolon
};

constexpr NamedReference kNamed[] = {
    {"amp", U'&', true},      {"lt", U'<', true},        {"gt", U'>', true},       {"quot", U'"', true},
    {"apos", U'\'', false},   {"nbsp", 0xA0, true},      {"copy", 0xA9, true},     {"reg", 0xAE, true},
    {"trade", 0x2122, false}, {"hellip", 0x2026, false}, {"mdash", 0x2014, false}, {"ndash", 0x2013, false},
    {"lsquo", 0x2018, false}, {"rsquo", 0x2019, false},  {"ldquo", 0x201C, false}, {"rdquo", 0x201D, false},
    {"laquo", 0xAB, true},    {"raquo", 0xBB, true},     {"middot", 0xB7, true},   {"bull", 0x2022, false},
    {"times", 0xD7, true},    {"divide", 0xF7, true},    {"deg", 0xB0, true},      {"plusmn", 0xB1, true},
    {"yen", 0xA5, true},      {"euro", 0x20AC, false},   {"pound", 0xA3, true},    {"cent", 0xA2, true},
    {"sect", 0xA7, true},     {"para", 0xB6, true},      {"shy", 0xAD, true},      {"ensp", 0x2002, false},
    {"emsp", 0x2003, false},  {"thinsp", 0x2009, false}, {"zwnj", 0x200C, false},  {"zwj", 0x200D, false},
    {"AMP", U'&', true},      {"LT", U'<', true},        {"GT", U'>', true},       {"QUOT", U'"', true},
    {"COPY", 0xA9, true},     {"REG", 0xAE, true},
};

// What browsers make of the numbers 0x80..0x9F: the characters of Windows code page 1252.
constexpr std::array<char32_t, 32> kWindows1252 = {
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

char32_t numericCharacter(std::uint32_t value) {
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0xFFFD;
    if (value >= 0x80 && value <= 0x9F) return kWindows1252[value - 0x80];
    return value;
}

// The character reference at html[pos] == '&': appends its character and returns its length, or returns
// 0 when the '&' starts no reference (it is then an ordinary character).
std::size_t decodeReference(std::string_view html, std::size_t pos, std::string& out) {
    const std::size_t n = html.size();
    std::size_t i = pos + 1;
    if (i < n && html[i] == '#') {
        ++i;
        const bool hex = i < n && (html[i] == 'x' || html[i] == 'X');
        if (hex) ++i;
        const std::size_t digitsStart = i;
        std::uint32_t value = 0;
        while (i < n && (hex ? isHexDigit(html[i]) : isDigit(html[i]))) {
            const char c = html[i];
            const std::uint32_t digit = isDigit(c) ? c - '0' : lower(c) - 'a' + 10;
            value =
                std::min<std::uint32_t>(value * (hex ? 16 : 10) + digit, 0x110000); // saturates: no overflow
            ++i;
        }
        if (i == digitsStart) return 0;
        if (i < n && html[i] == ';') ++i;
        appendUtf8(out, numericCharacter(value));
        return i - pos;
    }
    const std::size_t nameStart = i;
    while (i < n && i - nameStart < 16 && isAlnum(html[i]))
        ++i;
    const std::string_view name = html.substr(nameStart, i - nameStart);
    const bool semicolon = i < n && html[i] == ';';
    if (semicolon) {
        for (const auto& ref : kNamed) {
            if (ref.name != name) continue;
            appendUtf8(out, ref.code);
            return i + 1 - pos;
        }
    }
    // Without a semicolon (or with an unknown name) the longest old-style name at the start counts, as
    // in "&copy2021" or "&amp;" written as "&amp".
    const NamedReference* best = nullptr;
    for (const auto& ref : kNamed)
        if (ref.withoutSemicolon && name.starts_with(ref.name) &&
            (!best || ref.name.size() > best->name.size()))
            best = &ref;
    if (!best) return 0;
    appendUtf8(out, best->code);
    return 1 + best->name.size();
}

// ------------------------------------------------------------------------------- tags

struct Tag {
    std::string_view name; // as written; compare ignoring case
    std::size_t end;       // just past the closing '>'
    bool complete;         // false when the page ends inside the tag
};

// Reads a start or end tag whose name begins at html[pos], with its attributes (a '>' inside a quoted
// value does not end the tag).
Tag readTag(std::string_view html, std::size_t pos) {
    const std::size_t n = html.size();
    std::size_t i = pos;
    while (i < n && !isSpace(html[i]) && html[i] != '/' && html[i] != '>')
        ++i;
    Tag tag{html.substr(pos, i - pos), n, false};
    while (i < n) {
        const char c = html[i];
        if (c == '>') {
            tag.end = i + 1;
            tag.complete = true;
            return tag;
        }
        if (isSpace(c) || c == '/') {
            ++i;
            continue;
        }
        // An attribute: its name, then perhaps '=' and a value.
        ++i;
        while (i < n && !isSpace(html[i]) && html[i] != '/' && html[i] != '>' && html[i] != '=')
            ++i;
        while (i < n && isSpace(html[i]))
            ++i;
        if (i >= n || html[i] != '=') continue;
        ++i;
        while (i < n && isSpace(html[i]))
            ++i;
        if (i < n && (html[i] == '"' || html[i] == '\'')) {
            const std::size_t close = html.find(html[i], i + 1);
            i = close == std::string_view::npos ? n : close + 1;
        } else {
            while (i < n && !isSpace(html[i]) && html[i] != '>')
                ++i;
        }
    }
    return tag;
}

// Elements whose content a browser does not show as the page's text.
bool isHiddenContent(std::string_view name) {
    for (std::string_view hidden : {"script", "style", "title", "noscript", "template"})
        if (equalsIgnoringCase(name, hidden)) return true;
    return false;
}

// Elements that a browser lays out as blocks of their own: their text does not run on into the next.
bool isBlock(std::string_view name) {
    static constexpr std::string_view kBlocks[] = {
        "address", "article", "aside", "blockquote", "body",     "center",     "dd",     "details",
        "dialog",  "div",     "dl",    "dt",         "fieldset", "figcaption", "figure", "footer",
        "form",    "h1",      "h2",    "h3",         "h4",       "h5",         "h6",     "header",
        "hr",      "li",      "main",  "nav",        "ol",       "p",          "pre",    "section",
        "summary", "table",   "tr",    "ul",         "caption",  "html",       "head",   "option"};
    for (std::string_view block : kBlocks)
        if (equalsIgnoringCase(name, block)) return true;
    return false;
}

void breakLine(std::string& out) {
    if (!out.empty() && out.back() != '\n') out += '\n';
}

// Where the content of a hidden element ends: at its end tag "</name" followed by a blank, '/' or '>'.
std::size_t findEndTag(std::string_view html, std::size_t from, std::string_view name) {
    for (std::size_t at = html.find("</", from); at != std::string_view::npos; at = html.find("</", at + 2)) {
        const std::size_t after = at + 2 + name.size();
        if (after > html.size()) return std::string_view::npos;
        if (!equalsIgnoringCase(html.substr(at + 2, name.size()), name)) continue;
        if (after == html.size() || isSpace(html[after]) || html[after] == '/' || html[after] == '>')
            return at;
    }
    return std::string_view::npos;
}

std::string lowerCopy(std::string_view text) {
    std::string out(text);
    for (auto& c : out)
        c = lower(c);
    return out;
}

// Where a comment that starts at `at` ("<!--") ends; "<!-->" and "<!--->" are empty ones. Unclosed, it runs
// to the end of the page.
std::size_t afterComment(std::string_view html, std::size_t at) {
    at += 4;
    if (html.substr(at, 1) == ">") return at + 1;
    if (html.substr(at, 2) == "->") return at + 2;
    for (at = html.find("--", at); at != std::string_view::npos; at = html.find("--", at + 1)) {
        if (html.substr(at + 2, 1) == ">") return at + 3;
        if (html.substr(at + 2, 2) == "!>") return at + 4;
    }
    return html.size();
}

// A start tag at `at` ('<' and a letter): what it puts into the text, and where the text goes on after it;
// npos when the page ends inside the tag or inside an element whose content is not shown.
std::size_t afterStartTag(std::string_view html, std::size_t at, std::string& out) {
    const Tag tag = readTag(html, at + 1);
    if (!tag.complete) return std::string_view::npos;
    if (equalsIgnoringCase(tag.name, "br")) {
        out += '\n';
    } else if (equalsIgnoringCase(tag.name, "td") || equalsIgnoringCase(tag.name, "th")) {
        if (!out.empty() && out.back() != '\n') out += '\t';
    } else if (isBlock(tag.name)) {
        breakLine(out);
    } else if (isHiddenContent(tag.name)) {
        const std::size_t endTag = findEndTag(html, tag.end, lowerCopy(tag.name));
        if (endTag == std::string_view::npos) return std::string_view::npos;
        return readTag(html, endTag + 2).end;
    }
    return tag.end;
}

} // namespace

std::string pageText(std::string_view html) {
    const std::size_t n = html.size();
    std::string out;
    out.reserve(n);
    std::size_t i = 0;
    while (i < n) {
        const char c = html[i];
        if (c == '&') {
            const std::size_t used = decodeReference(html, i, out);
            if (used == 0) out += '&';
            i += used == 0 ? 1 : used;
            continue;
        }
        if (c != '<' || i + 1 >= n) {
            out += c;
            ++i;
            continue;
        }
        const char next = html[i + 1];
        if (html.substr(i, 4) == "<!--") {
            i = afterComment(html, i);
        } else if (next == '!' || next == '?' || (next == '/' && i + 2 < n && !isAlpha(html[i + 2]))) {
            // A doctype, processing instruction, CDATA section or malformed end tag: markup up to '>'.
            const std::size_t close = html.find('>', i + 2);
            i = close == std::string_view::npos ? n : close + 1;
        } else if (next == '/' && i + 2 < n) {
            const Tag tag = readTag(html, i + 2);
            if (isBlock(tag.name)) breakLine(out);
            i = tag.end;
        } else if (isAlpha(next)) {
            i = afterStartTag(html, i, out);
            if (i == std::string_view::npos) break;
        } else {
            out += c; // a '<' that starts no markup is text
            ++i;
        }
    }
    return out;
}

} // namespace kx::about
