// The text of the update page as a browser shows it, and the marker search on it.
#include "about/page_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kx::test {
namespace {

using about::pageText;

// Tags are dropped and character references decoded; in &ampere; the old-style name amp is taken
// without its semicolon, leaving ere;, while a reference that names no character, such as &#0; or
// a code point past 10FFFF, becomes U+FFFD.
TEST(PageText, TakesTheTextAndDecodesCharacterReferences) {
    struct Case {
        std::string page, text;
    };
    // Some tags turn into layout: br, p and div give line breaks and table cells are parted by a
    // tab, while script, style, title and noscript vanish with their content; anything left
    // unclosed drops the rest of the page.
    const Case cases[] = {
        {"plain text", "plain text"},
        {"", ""},
        {"x &lt;b&gt; y &amp; &quot;z&quot; &apos;", "x <b> y & \"z\" '"},
        {"&#104;&#x41;&#X42;&#0067;", "hABC"},
        {"&#20320;&#x597D;", "你好"},
        {"&#x1D11E;", "\U0001D11E"},
        {"&#104 &#x41 x", "h A x"}, // numeric references without their semicolon
        {"&copy &amp &nbsp;&mdash;&hellip;", "\u00A9 & \u00A0\u2014\u2026"},
        {"&unknown; & &; &#; &#x; &#xg; &Amp;", "&unknown; & &; &#; &#x; &#xg; &Amp;"},
        {"&AMP;&LT;&GT", "&<>"},
        {"&copy2021 &ampere; &ltx", "\u00A92021 &ere; <x"}, // old-style names run into what follows
        {"&apos &trade", "&apos &trade"},                   // these names need their semicolon
        {"&#0;&#x110000;&#xD800;&#99999999999999999999;", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"&#150;&#x80;", "\u2013\u20AC"}, // as browsers read them: Windows code page 1252
        {"<p>有新版本</p>", "有新版本\n"},
        {"a<b>b</b>c<i class=\"x\">d</i>", "abcd"},
        {"a<span title='x>y' data-x=\"<p>\">b</span>c", "abc"},
        {"a<img alt=x src=y.png>b", "ab"},
        {"a<!-- comment -->b<!---->c<!-->d<!--->e<!-- x --!>f", "abcdef"},
        {"a<!-- a -- b - -> still --> b", "a b"},
        {"a<!DOCTYPE html>b<?xml version=\"1.0\"?>c<![CDATA[x]]>d", "abcd"},
        {"a</ x>b</>c", "abc"},
        {"1 < 2 and 3<4 <", "1 < 2 and 3<4 <"},
        {"a<script>var s = '<b>x</b>';</script>b", "ab"},
        {"a<SCRIPT type=\"text/javascript\">x</Script >b", "ab"},
        {"a<script>x</scripty>y</script>b", "ab"},
        {"a<style>p { color: red }</style>b<title>t</title>c<noscript>n</noscript>d", "abcd"},
        {"<scripty>x</scripty>", "x"},
        {"a<br>b<br/>c", "a\nb\nc"},
        {"a<div>b</div>c", "a\nb\nc"},
        {"<table><tr><td>a</td><td>b</td></tr></table>", "a\tb\n"},
        {"a<script>never closed", "a"},
        {"a<!-- never closed", "a"},
        {"a<b title='never closed>x", "a"},
        {"a<b", "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(pageText(c.page), c.text);
    }
}

// True when the case-sensitive marker appears in the text a reader would see, so a match can span
// references or inline markup but not a block break, which puts a newline inside it.
bool hasMarker(const std::string& page) {
    return pageText(page).find("haveupdate") != std::string::npos;
}

// Letter case matters, so HaveUpdate and HAVEUPDATE do not match.
TEST(PageText, TheMarkerCountsOnlyInTheTextAsShown) {
    struct Case {
        const char* name;
        std::string page;
        bool found;
    };
    const Case cases[] = {
        {"in the text", "<html><body><p>haveupdate</p></body></html>", true},
        {"the whole page", "haveupdate", true},
        {"part of a longer word", "<p>Yes: haveupdates2</p>", true},
        {"between other text", "版本haveupdate版本", true},
        {"other letter case", "<p>HaveUpdate HAVEUPDATE haveUpdate</p>", false},
        {"as a tag name", "<haveupdate>x</haveupdate>", false},
        {"as an attribute name", "<p haveupdate>x</p>", false},
        {"in an attribute value", "<p class=\"haveupdate\">none</p><a href='/haveupdate'>x</a>", false},
        {"in a comment", "<p>none</p><!-- haveupdate -->", false},
        {"in a script", "<script>document.write('haveupdate')</script>", false},
        {"in a style", "<style>.haveupdate { }</style>", false},
        {"in the title", "<head><title>haveupdate</title></head><body>none</body>", false},
        {"split by a character reference", "have&#117;pdate", true},
        {"split by a hexadecimal reference", "have&#x75;pdate", true},
        {"written as references", "&#104;&#97;&#118;&#101;&#117;&#112;&#100;&#97;&#116;&#101;", true},
        {"split by inline markup", "have<b>update</b>", true},
        {"split by a comment", "have<!-- -->update", true},
        {"split into two blocks", "have<div>update</div>", false},
        {"escaped markup is text", "&lt;haveupdate&gt;", true},
        {"inside an unclosed comment", "<!-- haveupdate", false},
        {"an empty page", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hasMarker(c.page), c.found);
    }
}

// Appends whole pieces until the string reaches at least bytes, so it can run over by less than
// one piece: repeat("<b>", 4 MiB) stops at 1398102 pieces, 4194306 bytes. The piece must not be
// empty, or the loop never ends.
std::string repeat(std::string_view piece, std::size_t bytes) {
    std::string out;
    out.reserve(bytes + piece.size());
    while (out.size() < bytes)
        out += piece;
    return out;
}

TEST(PageText, HugePagesAreReadInOnePass) {
    // Each of these makes a parser that searches again from every '<' or '&' go quadratic.
    constexpr std::size_t kBig = 4 * 1024 * 1024;
    struct Case {
        const char* name;
        std::string page;
        bool found;
    };
    // A lone < followed by a space stays text, and the run of dashes ends as --->, which closes
    // the comment; in the two unclosed cases the marker lies inside the open construct, so it is
    // dropped.
    const Case cases[] = {
        {"many tags before the marker", repeat("<b>", kBig) + "haveupdate", true},
        {"many comments", repeat("<!--x-->", kBig) + "haveupdate", true},
        {"many scripts", repeat("<script>x</script>", kBig) + "haveupdate", true},
        {"many false ends in a script", "<script>" + repeat("</scrip", kBig) + "</script>haveupdate", true},
        {"many dashes in a comment", "<!--" + repeat("-", kBig) + "->haveupdate", true},
        {"many ampersands", repeat("&#", kBig) + "haveupdate", true},
        {"many lone brackets", repeat("<", kBig) + " haveupdate", true},
        {"an unclosed attribute", "<p title=\"" + repeat("x", kBig) + "haveupdate", false},
        {"an unclosed comment", "<!--" + repeat("x", kBig) + "haveupdate", false},
        {"text only", repeat("no update ", kBig) + "haveupdate", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The text is kept so that the marker and the size are both checked on a single run of
        // pageText.
        const std::string text = pageText(c.page);
        EXPECT_EQ(text.find("haveupdate") != std::string::npos, c.found);
        // For these 4 MiB pages the limit is 12 MiB of text.
        EXPECT_LE(text.size(), c.page.size() * 3) << "the text is never much larger than the page";
    }
}

} // namespace
} // namespace kx::test
