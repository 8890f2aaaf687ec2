/*
 * Builds the statistics page as one HTML string. statsPage reads each class's record bytes once
 * with readRecord, then renders every class twice through classArticle: first counting from the
 * term's start, then over the whole record. classArticle calls countDraws and passes the resulting
 * ClassCount to helpers that each return a piece of markup: the bar chart, the never-drawn list,
 * the notes, the week chart and the last-draw tables, joined in that order. Class names and
 * student names pass through htmlEscape before they enter the markup, while numbers and dates are
 * formed here.
 */
#include "stats/stats_page.h"

#include "stats/draw_count.h"

#include <algorithm>
#include <optional>

namespace kx::stats {
namespace {

using std::to_string;

// Large type for a projector on screen; on paper A4 portrait, one class a page, the chart and the tables
// shrunk to fit.
constexpr std::string_view kStyle =
    "body{font-family:\"Microsoft YaHei\",\"PingFang SC\",\"Noto Sans CJK SC\",sans-serif;font-size:22px;"
    "margin:1em 2em;color:#222}\n"
    "h2{border-bottom:3px solid #1e88e5}\n"
    "article{margin:1.5em 0 3em}\n"
    "svg{display:block;max-width:100%;height:auto}\n"
    "svg text{font-size:20px;fill:#222}\n"
    "rect.bar{fill:#1e88e5}\n"
    "rect.zero{fill:#fff;stroke:#c62828;stroke-width:2}\n"
    "g.never text{fill:#c62828;font-weight:bold}\n"
    "rect.week{fill:#43a047}\n"
    "p.never,tr.never{color:#c62828;font-weight:bold}\n"
    "p.notes{color:#6d4c41}\n"
    "div.last{display:flex;flex-wrap:wrap;gap:1em;align-items:flex-start}\n"
    "table{border-collapse:collapse}\n"
    "td,th{border:1px solid #bbb;padding:.1em .5em;text-align:right}\n"
    "@page{size:A4 portrait;margin:12mm}\n"
    "@media print{body{font-size:10pt;margin:0}h1{font-size:16pt}h2{font-size:13pt}"
    "article{break-before:page;margin:0}svg.bars{max-height:125mm}svg.weeks{height:15mm;width:100%}"
    "table{font-size:8pt}}\n";

// The bar rectangle sits at y+3 with height kRow-6 = 22, leaving 3 units above and below, and the
// text baseline falls at y+20.
constexpr int kRow = 28;        // height of a number's row in the chart
// Bars scale against the most-drawn number: with most = 10, a number drawn 3 times gets 3*600/10 =
// 180.
constexpr int kBarLength = 600; // the longest bar, for the number drawn most
// A new table starts at each multiple of 15, so 40 numbers give tables of 15, 15 and 10 rows.
constexpr int kRowsPerTable = 15;

// Holds a reference to the class's names map, so it must not outlive the ClassRecord it was built
// from; it yields "7" or "7 " plus the escaped name.
struct Labels {
    const std::map<int, std::string>& names;
    std::string operator()(int number) const {
        const auto it = names.find(number);
        return it == names.end() ? to_string(number) : to_string(number) + " " + htmlEscape(it->second);
    }
};

// countDraws sets first and last together on the first counted draw, so last can be dereferenced
// once first is present.
std::string span(const ClassCount& c) {
    if (!c.first) return "这段时间没有抽取";
    return "抽取 " + to_string(c.draws) + " 次 · " + dateText(*c.first) + " 至 " + dateText(*c.last);
}

// A bar per number; a number never drawn has an empty box and red type, so it stands out before it is read.
std::string barChart(const ClassCount& c, const Labels& label, bool withNames) {
    // The extra 70 beyond the longest bar leaves room for the count written after it; the height
    // gives each number a row plus 2 units of margin top and bottom.
    const int labelWidth = withNames ? 200 : 70;
    const int width = labelWidth + kBarLength + 70, height = static_cast<int>(c.numbers.size()) * kRow + 4;
    // Starting at 1 keeps the division below from dividing by zero when no number was drawn.
    int most = 1;
    for (const auto& n : c.numbers)
        most = std::max(most, n.times);
    std::string svg = "<svg class=\"bars\" viewBox=\"0 0 " + to_string(width) + " " + to_string(height) +
                      "\" width=\"" + to_string(width) + "\" height=\"" + to_string(height) +
                      "\" role=\"img\" aria-label=\"每个号码抽到的次数\">\n";
    for (std::size_t i = 0; i < c.numbers.size(); ++i) {
        const auto& n = c.numbers[i];
        const int number = static_cast<int>(i) + 1, y = static_cast<int>(i) * kRow + 2;
        // A never-drawn number gets a fixed 8-wide empty box; a drawn one is at least 2 wide, so
        // with most = 1000 a single draw (600/1000 = 0) still shows.
        const int length = n.times == 0 ? 8 : std::max(2, n.times * kBarLength / most);
        const std::string text = label(number);
        // The title is the hover text; n.last is present whenever times is above 0, because
        // countDraws updates both together.
        svg += n.times == 0 ? "<g class=\"never\"><title>" + text + "：还没有抽到</title>"
                            : "<g><title>" + text + "：抽到 " + to_string(n.times) + " 次，最后一次 " +
                                  dateText(*n.last) + "</title>";
        svg += "<text x=\"0\" y=\"" + to_string(y + 20) + "\">" + text + "</text>";
        svg += "<rect class=\"" + std::string(n.times == 0 ? "zero" : "bar") + "\" x=\"" +
               to_string(labelWidth) + "\" y=\"" + to_string(y + 3) + "\" width=\"" + to_string(length) +
               "\" height=\"" + to_string(kRow - 6) + "\"/>";
        svg += "<text x=\"" + to_string(labelWidth + length + 8) + "\" y=\"" + to_string(y + 20) + "\">" +
               to_string(n.times) + "</text></g>\n";
    }
    return svg + "</svg>\n";
}

std::string neverDrawn(const ClassCount& c, const Labels& label) {
    std::string list;
    // The list is built before the empty check; with no numbers at all (limit 0) nothing is
    // returned rather than a claim that every number was drawn.
    for (std::size_t i = 0; i < c.numbers.size(); ++i)
        if (c.numbers[i].times == 0) list += (list.empty() ? "" : "、") + label(static_cast<int>(i) + 1);
    if (c.numbers.empty()) return {};
    return list.empty() ? "<p>每个号码都抽到过。</p>\n" : "<p class=\"never\">还没有抽到：" + list + "</p>\n";
}

// What the bars do not show, so that a missing count is never taken for a number nobody drew.
std::string notes(const ClassCount& c, const Record& record, int limit) {
    std::string text;
    // Draws above today's limit are counted in the total but have no row in numbers, so they are
    // reported here.
    if (c.aboveLimit > 0)
        text += "有 " + to_string(c.aboveLimit) + " 次抽到的号码大于现在的上限 " + to_string(limit) +
                "（上限调低过），算在抽取次数里，没有画条。";
    if (record.foreignLines > 0)
        text += "记录里有 " + to_string(record.foreignLines) + " 行不是抽取，没有算进去。";
    if (record.tornLast) text += "记录的最后一行没有写完（抽取时断了电），没有算进去。";
    return text.empty() ? text : "<p class=\"notes\">" + text + "</p>\n";
}

std::string weekChart(const ClassCount& c) {
    // weeks is empty only when no draw was counted, and then the chart and its caption are left
    // out.
    if (c.weeks.empty()) return {};
    int most = 1;
    for (const auto& w : c.weeks)
        most = std::max(most, w.draws);
    // Each week takes 10 units with an 8-wide bar; 530 weeks make 5300 units, which
    // preserveAspectRatio none squeezes to the page width.
    const int width = static_cast<int>(c.weeks.size()) * 10, height = 80;
    std::string svg = "<p>每周抽取次数（" + isoWeekText(c.weeks.front().monday) + " 至 " +
                      isoWeekText(c.weeks.back().monday) + "，最多一周 " + to_string(most) + " 次）</p>\n" +
                      "<svg class=\"weeks\" viewBox=\"0 0 " + to_string(width) + " " + to_string(height) +
                      "\" width=\"" + to_string(width) + "\" height=\"" + to_string(height) +
                      "\" preserveAspectRatio=\"none\" role=\"img\" aria-label=\"每周抽取次数\">\n";
    for (std::size_t i = 0; i < c.weeks.size(); ++i) {
        const auto& w = c.weeks[i];
        // Bars grow up from the bottom edge: with most = 4, a week of 1 draw gets 1*80/4 = 20
        // units, starting at y = 60.
        const int length = w.draws * height / most;
        svg += "<rect class=\"week\" x=\"" + to_string(static_cast<int>(i) * 10) + "\" y=\"" +
               to_string(height - length) + "\" width=\"8\" height=\"" + to_string(length) + "\"><title>" +
               isoWeekText(w.monday) + "（" + dateText(w.monday) + " 起）：" + to_string(w.draws) +
               " 次</title></rect>\n";
    }
    return svg + "</svg>\n";
}

// The last draw of each number as text, for paper: tables of a few rows side by side.
std::string lastDrawTables(const ClassCount& c, const std::map<int, std::string>& names) {
    const bool withNames = !names.empty();
    std::string html = "<div class=\"last\">\n";
    for (std::size_t i = 0; i < c.numbers.size(); ++i) {
        // Each block of kRowsPerTable numbers opens its own table, and the check below closes it
        // at the block's end or at the last number.
        if (i % kRowsPerTable == 0)
            html += std::string("<table><tr><th>号码</th>") + (withNames ? "<th>姓名</th>" : "") +
                    "<th>次数</th><th>最后一次</th></tr>\n";
        const auto& n = c.numbers[i];
        const int number = static_cast<int>(i) + 1;
        const auto name = names.find(number);
        html += std::string(n.times == 0 ? "<tr class=\"never\">" : "<tr>") + "<td>" + to_string(number) +
                "</td>";
        // With a list present, a number that has no name still gets an empty cell, so the columns
        // stay aligned.
        if (withNames) html += "<td>" + (name == names.end() ? "" : htmlEscape(name->second)) + "</td>";
        // A never-drawn number has no last date and shows a dash.
        html +=
            "<td>" + to_string(n.times) + "</td><td>" + (n.last ? dateText(*n.last) : "—") + "</td></tr>\n";
        if (i % kRowsPerTable == kRowsPerTable - 1 || i + 1 == c.numbers.size()) html += "</table>\n";
    }
    return html + "</div>\n";
}

std::string classArticle(const ClassRecord& cls, const Record& record, std::optional<Date> from) {
    // A negative limit is clamped to 0, leaving numbers empty; every draw then counts as above the
    // limit.
    const int limit = std::max(0, cls.limit);
    const ClassCount c = countDraws(record, limit, from);
    const Labels label{cls.names};
    return "<article>\n<h3>" + htmlEscape(cls.name) + "</h3>\n<p>" + span(c) + " · 上限 " + to_string(limit) +
           "</p>\n" + barChart(c, label, !cls.names.empty()) + neverDrawn(c, label) +
           notes(c, record, limit) + weekChart(c) + lastDrawTables(c, cls.names) + "</article>\n";
}

} // namespace

// Works byte by byte: UTF-8 continuation and lead bytes never equal these five ASCII values, so
// multibyte text passes through unchanged.
std::string htmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += ch;
        }
    }
    return out;
}

std::string statsPage(const std::vector<ClassRecord>& classes, const LocalTime& today) {
    // The term's first day is the `from` of the first section; now is only printed.
    const Date start = termStart(today);
    const Date now{today.year, today.month, today.day};
    std::vector<Record> records;
    // Records are parsed once and indexed in step with classes, so both sections reuse the same
    // Record.
    records.reserve(classes.size());
    for (const auto& cls : classes)
        records.push_back(readRecord(cls.recordBytes));

    std::string page = "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>抽取统计</title>\n<style>\n" +
                       std::string(kStyle) + "</style>\n</head>\n<body>\n<h1>抽取统计</h1>\n";
    // The link points to the id of the second section, which is written below.
    page += "<p>本学期从 " + dateText(start) + " 算起（今天是 " + dateText(now) +
            "）。本学期以前的抽取也要看，请看下面的<a href=\"#all\">全部记录</a>。</p>\n";
    page += "<section id=\"term\">\n<h2>本学期（" + dateText(start) + " 起）</h2>\n";
    for (std::size_t i = 0; i < classes.size(); ++i)
        page += classArticle(classes[i], records[i], start);
    page += "</section>\n<section id=\"all\">\n<h2>全部记录</h2>\n";
    for (std::size_t i = 0; i < classes.size(); ++i)
        page += classArticle(classes[i], records[i], std::nullopt);
    return page + "</section>\n</body>\n</html>\n";
}

} // namespace kx::stats
