// The About dialog: design, load sequence, release notes, update check, closing and reopening.
#include "scenario.h"

#include "about/frm_about.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <regex>
#include <set>

namespace kx::test {
namespace {

constexpr CursorPos kInsidePanel{1000, 100};
constexpr CursorPos kFarAway{10, 600};
constexpr const char* kUpdateUrl = "https://kestrix.app/kxupdate/17.htm";
constexpr const char* kDescriptionLine =
    "该软件可以生成随机数，且用户可以指定随机数的范围。界面可以随时呼出\\隐藏，"
    "老师讲课时无需退出ppt即可呼出该软件，非常方便";

// Started with the panel expanded under the cursor, then the About button clicked.
void openAbout(Scenario& s) {
    s.sim.cursor = kInsidePanel;
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.clickAbout());
    ASSERT_NE(s.f.about, nullptr);
}

int formsCreated(const Scenario& s) {
    const std::string created = " create form frmAbout";
    return static_cast<int>(std::count_if(s.sim.timeline.begin(), s.sim.timeline.end(),
                                          [&](const std::string& e) { return e.ends_with(created); }));
}

TEST(AboutDialog, LoadSequence) {
    Scenario s;
    openAbout(s);
    const FrmAbout& a = *s.f.about;
    EXPECT_EQ(a.self.text(), "关于 Kestrix");
    EXPECT_EQ(a.Label3.text(), "Build 71");
    EXPECT_EQ(a.lblDescription.text(), std::string(about::kAuthorLine) + "\r\n" +
                                           std::string(about::kContactLine) + "\r\n\r\n" + kDescriptionLine);
    EXPECT_EQ(a.Text1.selStart(), utf16Length(a.Text1.text())) << "the notes open scrolled to their end";
    EXPECT_GT(a.Text1.selStart(), 0);
    EXPECT_EQ(s.sim.fetchedUrls, std::vector<std::string>{kUpdateUrl});
    EXPECT_FALSE(a.newverlabel.visible());
    EXPECT_EQ(a.newverlabel.text(), "发现新版本，请前往官网进行下载");
    EXPECT_EQ(s.sim.created.count(ControlId::frmAbout), 1u);
    EXPECT_EQ(s.sim.created.count(ControlId::frmAbout_cmdOK), 1u);
    EXPECT_EQ(formsCreated(s), 1);
    EXPECT_FALSE(s.sim.timerRunning(TimerId::Timer)) << "the panel stays in view while the dialog is open";
}

// A control's rectangle in the dialog's client area, in twips.
struct Box {
    float left, top, right, bottom;
};

Box boxOf(const Control& c) {
    return {c.left(), c.top(), c.left() + c.width(), c.top() + c.height()};
}

bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A colour's red, green and blue (&H00BBGGRR).
struct Rgb {
    int r, g, b;
};

Rgb rgbOf(Colour c) {
    return {static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
            static_cast<int>((c >> 16) & 0xFF)};
}

// Text a reader takes for black, and for the blue of a link.
bool looksBlack(Colour c) {
    const Rgb x = rgbOf(c);
    return c != kDefaultColour && x.r < 0x40 && x.g < 0x40 && x.b < 0x40;
}

bool looksBlue(Colour c) {
    const Rgb x = rgbOf(c);
    return c != kDefaultColour && x.b >= 0xC0 && x.r < 0x40 && x.g < 0x40;
}

// What the teacher finds in the opened dialog: every control inside it with its caption, the picture and the
// title at the top, the notes in the middle, OK and the system information below them on the right; OK
// answers Enter and Esc and has the focus; the address in the link is the one a click opens.
TEST(AboutDialog, ShowsEveryControlInsideItWithItsCaption) {
    Scenario s;
    ASSERT_NO_FATAL_FAILURE(openAbout(s));
    const FrmAbout& a = *s.f.about;
    EXPECT_EQ(a.self.design().kind, ControlKind::DialogForm);

    const Control* const controls[] = {
        &a.Picture1, &a.cmdSysInfo, &a.Text1,  &a.cmdOK,          &a.newverlabel, &a.Label5,       &a.Label4,
        &a.Label3,   &a.Label2,     &a.Label1, &a.lblDescription, &a.lblTitle,    &a.lblDisclaimer};
    std::set<int> tabs;
    for (const Control* c : controls) {
        SCOPED_TRACE(std::string(c->design().name));
        EXPECT_EQ(s.sim.created.count(c->id()), 1u) << "created with the dialog";
        EXPECT_EQ(c->container(), ControlId::frmAbout);
        const Box box = boxOf(*c);
        EXPECT_GE(box.left, 0.0f);
        EXPECT_GE(box.top, 0.0f);
        EXPECT_LT(box.left, box.right);
        EXPECT_LT(box.top, box.bottom);
        EXPECT_LE(box.right, a.self.width()) << "whole inside the dialog";
        EXPECT_LE(box.bottom, a.self.height()) << "whole inside the dialog";
        EXPECT_EQ(c->visible(), c != &a.newverlabel) << "only the update line waits for the check";
        EXPECT_EQ(c->design().isDefault, c == &a.cmdOK) << "Enter clicks OK";
        EXPECT_EQ(c->design().isCancel, c == &a.cmdOK) << "Esc clicks OK";
        tabs.insert(c->design().tabIndex);
    }
    EXPECT_EQ(tabs.size(), std::size(controls)) << "Tab reaches every control once";
    EXPECT_EQ(*tabs.begin(), a.cmdOK.design().tabIndex) << "OK has the focus when the dialog opens";

    // The notes box and the buttons, what the teacher uses, are covered by nothing.
    for (const Control* used : {&a.Text1, &a.cmdOK, &a.cmdSysInfo})
        for (const Control* other : controls)
            if (other != used) {
                EXPECT_FALSE(overlap(boxOf(*used), boxOf(*other)))
                    << std::string(used->design().name) << " and " << std::string(other->design().name);
            }

    // The picture at the top left; the title, the former name and the description to its right, the build
    // number at the right of the title's row.
    const Box picture = boxOf(a.Picture1), title = boxOf(a.lblTitle), build = boxOf(a.Label3);
    for (const Control* beside : {&a.lblTitle, &a.Label4, &a.lblDescription})
        EXPECT_GE(beside->left(), picture.right) << std::string(beside->design().name);
    EXPECT_GE(build.left, title.right);
    EXPECT_LT(build.top, title.bottom);
    // Below them the note on the data folder, then "更新日志:" and the notes.
    EXPECT_GE(a.Label5.top(), picture.bottom);
    EXPECT_GE(a.Label5.top(), boxOf(a.lblDescription).bottom);
    EXPECT_GE(a.Label1.top(), boxOf(a.Label5).bottom);
    EXPECT_GE(a.Text1.top(), boxOf(a.Label1).bottom);
    // Under the notes: OK, and the system information below it, on the right; the disclaimer, the update line
    // and the link on the left.
    const Box notes = boxOf(a.Text1), ok = boxOf(a.cmdOK), sysInfo = boxOf(a.cmdSysInfo);
    EXPECT_GE(ok.top, notes.bottom);
    EXPECT_GE(sysInfo.top, ok.bottom);
    for (const Control* left : {&a.lblDisclaimer, &a.newverlabel, &a.Label2}) {
        SCOPED_TRACE(std::string(left->design().name));
        EXPECT_GE(left->top(), notes.bottom);
        EXPECT_LE(boxOf(*left).right, ok.left);
        EXPECT_LE(boxOf(*left).right, sysInfo.left);
    }
    EXPECT_GE(a.newverlabel.top(), a.lblDisclaimer.top());
    EXPECT_GE(a.Label2.top(), boxOf(a.newverlabel).bottom);

    EXPECT_EQ(a.cmdOK.text(), "确定");
    EXPECT_EQ(a.cmdSysInfo.text(), "系统信息(&S)...");
    EXPECT_EQ(a.Label1.text(), "更新日志:");
    EXPECT_EQ(a.lblTitle.text(), "Kestrixv1.7 (2021.12.9)");
    for (const Control* c : {&a.Label4, &a.lblDisclaimer})
        EXPECT_FALSE(c->text().empty()) << std::string(c->design().name);
    EXPECT_TRUE(looksBlack(a.lblTitle.design().fore)) << "the title in black";
    EXPECT_TRUE(looksBlack(a.lblDisclaimer.design().fore)) << "the licence notice in black";
    EXPECT_TRUE(a.Text1.design().multiLine && a.Text1.design().verticalScroll && a.Text1.design().readOnly)
        << "the notes scroll and cannot be edited";

    // The update line in bold; the link blue and underlined in the same small face, with the hand cursor.
    const Font& update = a.newverlabel.design().font;
    const Font& link = a.Label2.design().font;
    EXPECT_TRUE(update.bold);
    EXPECT_FALSE(update.underline);
    EXPECT_TRUE(looksBlue(a.Label2.design().fore));
    EXPECT_TRUE(link.underline);
    EXPECT_FALSE(link.bold);
    EXPECT_EQ(link.face, update.face);
    EXPECT_EQ(link.points, update.points);
    EXPECT_FALSE(link.face.empty());
    EXPECT_GT(link.points, 0);
    EXPECT_TRUE(a.Label2.design().link);
    const auto at = a.Label2.text().find("https://");
    ASSERT_NE(at, std::string::npos) << "the link shows the site's address";
    ASSERT_TRUE(s.click(ControlId::frmAbout_Label2));
    EXPECT_EQ(s.sim.commandLines, std::vector<std::string>{"explorer.exe " + a.Label2.text().substr(at)})
        << "a click opens the address the link shows";
}

// The note on the data folder tells the teacher how to choose one: a text file of the name it gives, in the
// program's folder, holding the folder's path without a trailing backslash, or a drive letter and a colon for
// a drive's root. Followed as it is written, it works.
TEST(AboutDialog, DataFolderNoteWorksAsWritten) {
    std::string note;
    {
        Scenario s;
        ASSERT_NO_FATAL_FAILURE(openAbout(s));
        note = s.f.about->Label5.text();
    }
    std::smatch file;
    ASSERT_TRUE(std::regex_search(note, file, std::regex(R"([A-Za-z0-9_]+\.txt)")))
        << "the note names the file";
    EXPECT_NE(note.find("本程序所在目录"), std::string::npos) << "in the program's folder";
    EXPECT_NE(note.find("路径结尾不要加 \\ 反斜杠"), std::string::npos) << "no backslash at the end";
    EXPECT_NE(note.find("盘符后面加: 冒号"), std::string::npos) << "a drive's root: its letter and a colon";

    struct Case {
        const char* written;
        const char* savedir;
    };
    for (const Case& c : {Case{"E:\\data", "E:\\data\\Dareri\\"}, Case{"E:", "E:\\Dareri\\"}}) {
        SCOPED_TRACE(c.written);
        Scenario s;
        s.sim.drives.insert('E');
        s.sim.putFile("E:\\Kestrix\\" + file.str(), c.written);
        ASSERT_TRUE(s.start());
        EXPECT_EQ(s.f.stores.savedir(), c.savedir);
        EXPECT_EQ(s.f.Label6.text(), "数据将保存在\r\n自定义位置");
    }
}

// Splits the notes at CR LF; a lone CR or LF would stay inside a line and fail the checks below.
std::vector<std::string> noteLines(std::string text) {
    std::vector<std::string> lines;
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos; text.erase(0, at + 2))
        lines.push_back(text.substr(0, at));
    lines.push_back(text);
    return lines;
}

std::size_t characters(const std::string& utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// What a reader finds in the notes box under "更新日志:": blocks of a version heading and its entries, one
// empty line between them, newest version first, the newest being the one the dialog's title names; no line
// longer than 35 characters, an entry that runs over lines kept together, a blank line at the end.
TEST(AboutDialog, ReleaseNotesListTheVersionsNewestFirst) {
    Scenario s;
    ASSERT_NO_FATAL_FAILURE(openAbout(s));
    const FrmAbout& a = *s.f.about;
    EXPECT_EQ(a.Label1.text(), "更新日志:");
    EXPECT_LE(a.Label1.top() + a.Label1.height(), a.Text1.top()) << "the label heads the notes box";
    const std::string& notes = a.Text1.text();
    const std::string ending = "\r\n    \r\n";
    ASSERT_GE(notes.size(), ending.size());
    ASSERT_EQ(notes.substr(notes.size() - ending.size()), ending);
    const auto lines = noteLines(notes.substr(0, notes.size() - ending.size()));

    struct Block {
        std::string heading;
        std::vector<std::string> entries; // an entry's lines joined
    };
    std::vector<Block> blocks;
    bool startOfBlock = true;
    for (const auto& line : lines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        EXPECT_LE(characters(line), 35u);
        if (line.empty()) {
            EXPECT_FALSE(startOfBlock) << "one empty line between blocks";
            startOfBlock = true;
        } else if (startOfBlock) {
            blocks.push_back({line, {}});
            startOfBlock = false;
        } else if (line[0] == '-') {
            blocks.back().entries.push_back(line);
        } else if (blocks.back().entries.empty()) {
            ADD_FAILURE() << "a continuation line follows an entry";
        } else {
            blocks.back().entries.back() += line;
        }
    }
    EXPECT_FALSE(startOfBlock) << "the notes end with a block";

    // Every heading is "v<major>.<minor>(<year>.<month>.<day>)" and has entries; versions and dates fall.
    const std::regex heading(R"(v(\d+)\.(\d+)\((\d{4})\.(\d{1,2})\.(\d{1,2})\))");
    std::vector<std::array<int, 5>> versions;
    for (const auto& b : blocks) {
        SCOPED_TRACE(b.heading);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(b.heading, m, heading));
        std::array<int, 5> v{};
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = std::stoi(m[i + 1]);
        EXPECT_FALSE(b.entries.empty()) << "every version lists what changed";
        if (!versions.empty()) {
            EXPECT_LT((std::array<int, 2>{v[0], v[1]}),
                      (std::array<int, 2>{versions.back()[0], versions.back()[1]}))
                << "an older version below a newer one";
            EXPECT_LT((std::array<int, 3>{v[2], v[3], v[4]}),
                      (std::array<int, 3>{versions.back()[2], versions.back()[3], versions.back()[4]}))
                << "released earlier";
        }
        versions.push_back(v);
    }
    ASSERT_GE(blocks.size(), 2u);
    std::string title = a.lblTitle.text();
    std::erase(title, ' ');
    EXPECT_EQ(title, "Kestrix" + blocks.front().heading) << "the newest notes are those of the version shown";
    EXPECT_EQ(blocks.back().heading.substr(0, 5), "v1.0(") << "the notes go back to the first version";

    // The newest notes name the program as the dialog does and the site its link opens.
    const auto newest = [&](const std::string& word) {
        return std::any_of(blocks.front().entries.begin(), blocks.front().entries.end(),
                           [&](const std::string& e) { return e.find(word) != std::string::npos; });
    };
    const std::string& link = a.Label2.text();
    const auto scheme = link.find("https://");
    ASSERT_NE(scheme, std::string::npos);
    const std::string host = link.substr(scheme + 8, link.find('/', scheme + 8) - (scheme + 8));
    EXPECT_TRUE(newest("【Kestrix】"));
    EXPECT_TRUE(newest(host)) << host;
}

TEST(AboutDialog, ASecondClickWhileOpenOnlyShowsItAndStopsThePollAgain) {
    Scenario s;
    openAbout(s);
    const FrmAbout* first = s.f.about.get();
    ASSERT_TRUE(s.pageLoaded("<p>haveupdate</p>"));
    const int showsBefore = s.sim.showCount;
    ASSERT_TRUE(s.clickHelp()); // a message box of the panel opened and closed while the dialog is open

    ASSERT_TRUE(s.clickAbout());

    EXPECT_EQ(s.f.about.get(), first);
    EXPECT_EQ(s.sim.showCount, showsBefore + 1);
    EXPECT_FALSE(s.sim.timerRunning(TimerId::Timer));
    EXPECT_EQ(s.sim.fetchedUrls.size(), 1u) << "no second load, no second check";
    EXPECT_TRUE(s.f.about->newverlabel.visible()) << "the dialog stays as it was";
    EXPECT_EQ(formsCreated(s), 1);
}

TEST(AboutDialog, ClosingRestartsThePollAndTheBrowserCheckGoesWithTheDialog) {
    // OK (also Enter and Esc) or the title bar's close box.
    const std::function<bool(Scenario&)> closes[] = {
        [](Scenario& s) { return s.click(ControlId::frmAbout_cmdOK); },
        [](Scenario& s) { return s.closeFromOutside(ControlId::frmAbout); }};
    for (const auto& close : closes) {
        Scenario s;
        openAbout(s);
        s.sim.cursor = kFarAway;
        ASSERT_TRUE(s.advance(Scenario::kStartHoldMs + 1000)); // past the start-up's hold
        EXPECT_EQ(s.f.self.height(), 3240) << "no roll-up while the dialog is open";

        ASSERT_TRUE(close(s));

        EXPECT_EQ(s.f.about, nullptr);
        EXPECT_EQ(s.sim.created.count(ControlId::frmAbout), 0u);
        EXPECT_EQ(s.sim.created.count(ControlId::frmAbout_cmdOK), 0u);
        EXPECT_EQ(s.sim.fetchCancelCount, 1);
        EXPECT_TRUE(s.sim.timerRunning(TimerId::Timer));
        ASSERT_TRUE(s.advance(200));
        EXPECT_EQ(s.f.self.height(), 320) << "automatic hiding works again";

        // A page that arrives after the dialog has gone changes nothing.
        ASSERT_TRUE(s.pageLoaded("haveupdate"));
        EXPECT_EQ(s.f.about, nullptr);
        ASSERT_TRUE(close(s)) << "closing what is not open does nothing";
        EXPECT_EQ(s.sim.fetchCancelCount, 1);
    }
}

TEST(AboutDialog, ReopeningCreatesAFreshDialogAndChecksAgain) {
    Scenario s;
    openAbout(s);
    ASSERT_TRUE(s.pageLoaded("haveupdate"));
    ASSERT_TRUE(s.f.about->newverlabel.visible());
    ASSERT_TRUE(s.click(ControlId::frmAbout_cmdOK));
    ASSERT_TRUE(s.advance(1000));
    ASSERT_TRUE(s.clickAbout());

    ASSERT_NE(s.f.about, nullptr);
    EXPECT_EQ(s.sim.fetchedUrls, (std::vector<std::string>{kUpdateUrl, kUpdateUrl}));
    EXPECT_FALSE(s.f.about->newverlabel.visible());
    EXPECT_EQ(s.f.about->self.text(), "关于 Kestrix");
    EXPECT_EQ(s.f.about->Label3.text(), "Build 71");
    EXPECT_EQ(s.sim.created.count(ControlId::frmAbout), 1u);
    EXPECT_FALSE(s.sim.timerRunning(TimerId::Timer));
}

TEST(AboutDialog, UpdateLineFollowsTheMarkerAndIsNeverHiddenAgain) {
    struct Case {
        const char* name;
        std::vector<std::optional<std::string>> pages; // completed loads, in order
        bool shown;
    };
    const Case cases[] = {
        {"marker", {"<html><body>haveupdate</body></html>"}, true},
        {"no marker", {"<html><body>up to date</body></html>"}, false},
        {"other case", {"HaveUpdate"}, false},
        {"only in markup", {"<p title=haveupdate><!--haveupdate--></p>"}, false},
        {"offline or error page", {std::nullopt}, false},
        {"empty page", {""}, false},
        {"marker, then a page without it", {"haveupdate", "nothing", std::nullopt}, true},
        {"a frame without it, then the page with it", {"frame", "haveupdate"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        openAbout(s);
        for (const auto& page : c.pages)
            ASSERT_TRUE(s.pageLoaded(page));
        EXPECT_EQ(s.f.about->newverlabel.visible(), c.shown);
        EXPECT_TRUE(s.sim.messages.empty()) << "the check never reports anything";
    }
}

TEST(AboutDialog, TheLinkOpensTheProjectSiteInTheBrowser) {
    Scenario s;
    openAbout(s);
    ASSERT_TRUE(s.click(ControlId::frmAbout_Label2));
    EXPECT_EQ(s.sim.commandLines, std::vector<std::string>{"explorer.exe https://kestrix.app/"});
}

} // namespace
} // namespace kx::test
