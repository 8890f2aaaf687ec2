// The About dialog: design, load sequence, release notes, update check, closing and reopening.
#include "scenario.h"

#include "about/frm_about.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    EXPECT_EQ(s.sim.created.count(ControlId::cmdOK), 1u);
    EXPECT_EQ(formsCreated(s), 1);
    EXPECT_FALSE(s.sim.timerRunning(TimerId::Timer)) << "the panel stays in view while the dialog is open";
}

TEST(AboutDialog, DesignValues) {
    sim::SimPlatform sim;
    const FrmAbout a(sim.platform().widgets);
    EXPECT_EQ(a.self.design().kind, ControlKind::DialogForm);
    EXPECT_EQ(a.self.text(), "关于");
    EXPECT_EQ(a.self.width(), 6345);
    EXPECT_EQ(a.self.height(), 6705);

    struct Case {
        const Control& control;
        float left, top, width, height;
        int tabIndex;
    };
    const Case cases[] = {
        {a.Picture1, 120, 120, 1935, 1935, 4},        {a.cmdSysInfo, 4800, 6120, 1485, 345, 12},
        {a.Text1, 120, 3360, 6135, 2055, 5},          {a.cmdOK, 4800, 5640, 1500, 345, 0},
        {a.newverlabel, 120, 6060, 4455, 255, 13},    {a.Label5, 120, 2160, 6135, 795, 10},
        {a.Label4, 2160, 420, 2835, 255, 9},          {a.Label3, 5475, 150, 840, 240, 8},
        {a.Label2, 120, 6360, 3675, 255, 7},          {a.Label1, 120, 3000, 1215, 255, 6},
        {a.lblDescription, 2160, 720, 4125, 1170, 1}, {a.lblTitle, 2160, 120, 3105, 360, 3},
        {a.lblDisclaimer, 120, 5640, 4470, 465, 2},
    };
    std::set<int> tabs;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.control.id()));
        EXPECT_EQ(c.control.container(), ControlId::frmAbout);
        EXPECT_EQ(c.control.left(), c.left);
        EXPECT_EQ(c.control.top(), c.top);
        EXPECT_EQ(c.control.width(), c.width);
        EXPECT_EQ(c.control.height(), c.height);
        EXPECT_EQ(c.control.design().tabIndex, c.tabIndex);
        tabs.insert(c.tabIndex);
        EXPECT_EQ(c.control.visible(), &c.control != &a.newverlabel);
        EXPECT_EQ(c.control.design().isDefault, &c.control == &a.cmdOK);
        EXPECT_EQ(c.control.design().isCancel, &c.control == &a.cmdOK);
    }
    EXPECT_EQ(tabs.size(), std::size(cases));

    EXPECT_EQ(a.cmdOK.text(), "确定");
    EXPECT_EQ(a.cmdSysInfo.text(), "系统信息(&S)...");
    EXPECT_EQ(a.Label1.text(), "更新日志:");
    EXPECT_EQ(a.Label3.text(), "Label3");
    EXPECT_EQ(a.lblTitle.text(), "Kestrixv1.7 (2021.12.9)");
    EXPECT_EQ(a.lblTitle.design().fore, 0x00000000u);
    EXPECT_EQ(a.lblDisclaimer.design().fore, 0x00000000u);
    EXPECT_EQ(a.Label5.text(), "考虑到某些特殊情况，本程序允许用户自定义数据储存位置，用户可以在本程序所在目"
                               "录新建一个名为dareri.txt的"
                               "文本文档，并在里面写入想要储存的路径即可（注意，路径结尾不要加 \\ "
                               "反斜杠，如果需要储存在根目录，请在盘符"
                               "后面加: 冒号）");
    EXPECT_TRUE(a.Text1.design().multiLine && a.Text1.design().verticalScroll && a.Text1.design().readOnly);
    EXPECT_EQ(a.newverlabel.design().font.face, "宋体");
    EXPECT_EQ(a.newverlabel.design().font.points, 9);
    EXPECT_TRUE(a.newverlabel.design().font.bold);
    EXPECT_EQ(a.Label2.design().fore, 0x00FF0000u) << "blue";
    EXPECT_EQ(a.Label2.design().font.face, "宋体");
    EXPECT_EQ(a.Label2.design().font.points, 9);
    EXPECT_FALSE(a.Label2.design().font.bold);
    EXPECT_TRUE(a.Label2.design().font.underline);
    EXPECT_NE(a.Label2.text().find("kestrix.app"), std::string::npos) << "the link names the site's address";
    EXPECT_EQ(a.lblDescription.text(), about::kAuthorLine) << "the author credit until the dialog loads";
    for (const Control* c : {&a.Label4, &a.lblDisclaimer})
        EXPECT_FALSE(c->text().empty());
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

TEST(AboutDialog, ReleaseNotesKeepTheirForm) {
    sim::SimPlatform sim;
    const FrmAbout a(sim.platform().widgets);
    const std::string& notes = a.Text1.text();
    const std::string ending = "\r\n    \r\n";
    ASSERT_GE(notes.size(), ending.size());
    ASSERT_EQ(notes.substr(notes.size() - ending.size()), ending);
    auto lines = noteLines(notes.substr(0, notes.size() - ending.size()));

    struct Block {
        std::string heading;
        int entries = 0;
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
            blocks.push_back({line});
            startOfBlock = false;
        } else if (line[0] == '-') {
            ++blocks.back().entries;
        } else {
            EXPECT_GT(blocks.back().entries, 0) << "a continuation line follows an entry";
        }
    }
    std::vector<std::pair<std::string, int>> found;
    for (const auto& b : blocks)
        found.emplace_back(b.heading, b.entries);
    EXPECT_EQ(found, (std::vector<std::pair<std::string, int>>{{"v1.7(2021.12.9)", 8},
                                                               {"v1.6(2017.10.22)", 4},
                                                               {"v1.5(2016.1.11)", 8},
                                                               {"v1.4(2014.5.11)", 7},
                                                               {"v1.3(2014.4.16)", 1},
                                                               {"v1.2(2014.4.13)", 1},
                                                               {"v1.1(2014.4.12)", 1},
                                                               {"v1.0(2014.4.6)", 1}}));

    // The entries that describe what the program does today, word for word and in this order.
    const std::vector<std::string> stated = {
        "-软件名更改为【Kestrix】",
        "-【演示笔遥控】功能更名为【翻页笔遥控】",
        "-现在翻页笔遥控功能的开关状态将会自动保存在电脑里",
        "-现在当程序检测到电脑没有D盘时会将数据保存在当前系统用户目录里",
        "-考虑到某些特殊情况，现在本程序允许用户自定义数据储存位置",
        "-关于页面新增了检查更新功能，如检测到有新版本将会提示用户下载",
        "-在上一版本中发现演示笔遥控功能可能会与系统的UAC机制冲突（具体表",
        "现为：用户按下演示笔的翻页键时可能会导致程序假死，即使没有开启此",
        "功能也是如此），因此在此版本中如果用户不开启此功能，则不会注册热",
        "键，避免触发导致程序假死的BUG",
        "-修复了【抽到23、27和29号的概率特别小】的“BUG”...你懂的",
        "-修复了【当出现让用户先退出本程序再弹出U盘的提示时鼠标指向主窗体",
        "会导致程序崩溃】的BUG",
        "-修复了【当上述提示出现时若用户选择“否”则可能会再次弹出相同提",
        "示】的BUG",
        "-现在你可以将随机数上限设定为少于31的数值了，但这种情况下我们将",
        "不再保证抽取结果不重复",
        "-现在【随机数上限】的设置将会自动保存在你的电脑里，默认值为60",
        "-新增了演示笔遥控功能，让教师即使离开讲台也可以用演示笔遥控抽学",
        "号",
        "-确保抽取过的数在以后的30次抽取中都不会再重复出现，而且程序关闭",
        "时会保存数据，下次运行时依然生效",
        " (已抽取过的数会被保存在D盘的一个叫DAreri的隐藏文件夹里)",
        "-修复了【在托盘图标上点击右键弹出菜单后再点击其他程序时，已弹出",
        "的菜单不会消失】的BUG",
        "-现在当该程序的界面隐藏后会自动将之前的焦点窗口重新设为焦点窗口",
        "，避免在呼出隐藏界面时导致PPT放映窗口失去焦点造成“卡机”的假象",
        "-当程序检测到弹出U盘失败时会提示用户退出该程序以免阻止U盘正常弹",
        "出",
        "-当程序处于隐藏状态时会显示当前时间",
        "-“关于”界面增加了“更新日志”",
        "-添加了托盘图标和托盘右键菜单",
    };
    auto from = lines.begin();
    for (const auto& line : stated) {
        SCOPED_TRACE(line);
        const auto at = std::find(from, lines.end(), line);
        ASSERT_NE(at, lines.end());
        from = at + 1;
    }
    // The multi-line entries stay together: each continuation follows its first line directly.
    for (const auto& [first, next] : std::vector<std::pair<std::string, std::string>>{
             {"-修复了【当上述提示出现时若用户选择“否”则可能会再次弹出相同提", "示】的BUG"},
             {"时会保存数据，下次运行时依然生效", " (已抽取过的数会被保存在D盘的一个叫DAreri的隐藏文件夹里)"},
             {"-当程序检测到弹出U盘失败时会提示用户退出该程序以免阻止U盘正常弹", "出"}}) {
        const auto at = std::find(lines.begin(), lines.end(), first);
        ASSERT_NE(at, lines.end());
        ASSERT_NE(at + 1, lines.end());
        EXPECT_EQ(*(at + 1), next);
    }
}

TEST(AboutDialog, ASecondClickWhileOpenOnlyShowsItAndStopsThePollAgain) {
    Scenario s;
    openAbout(s);
    const FrmAbout* first = s.f.about.get();
    ASSERT_TRUE(s.pageLoaded("<p>haveupdate</p>"));
    const int showsBefore = s.sim.showCount;
    s.f.Timer.setEnabled(true); // as another handler's message box would leave it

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
    const std::function<bool(Scenario&)> closes[] = {[](Scenario& s) { return s.click(ControlId::cmdOK); },
                                                     [](Scenario& s) { return s.closeFromOutside(ControlId::frmAbout); }};
    for (const auto& close : closes) {
        Scenario s;
        openAbout(s);
        s.sim.cursor = kFarAway;
        ASSERT_TRUE(s.advance(2000));
        EXPECT_EQ(s.f.self.height(), 3240) << "no roll-up while the dialog is open";

        ASSERT_TRUE(close(s));

        EXPECT_EQ(s.f.about, nullptr);
        EXPECT_EQ(s.sim.created.count(ControlId::frmAbout), 0u);
        EXPECT_EQ(s.sim.created.count(ControlId::cmdOK), 0u);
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
    ASSERT_TRUE(s.click(ControlId::cmdOK));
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
    ASSERT_TRUE(s.click(ControlId::AboutLabel2));
    EXPECT_EQ(s.sim.commandLines, std::vector<std::string>{"explorer.exe https://kestrix.app/"});
}

} // namespace
} // namespace kx::test
