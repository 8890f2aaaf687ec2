// Class names as Windows treats them: one name whatever the case of its letters (É and é, Ａ and ａ), kept
// whatever its characters (한국반, 😀班), refused with a reason where Windows reserves it or its folder cannot
// be made, and shown as typed ("A&B"). The simulated files fold case and convert text as Windows does.
#include "scenario.h"

#include "draw/draw_engine.h"
#include "form/new_class_form.h"
#include "form/window_look.h"
#include "platform/file_names.h"
#include "platform/menu_text.h"
#include "platform/utf8.h"
#include "store/classes.h"
#include "tray/tray_events.h"

#include <gtest/gtest.h>

#include <map>

namespace kx::test {
namespace {

const std::string kClasses = std::string(Scenario::kDataDir) + "班级\\";
// "三年二班" in code page 936, as the build before wrote the file `class`.
const std::string kGbkClassName = "\xC8\xFD\xC4\xEA\xB6\xFE\xB0\xE0";

struct NamedClasses : Scenario {
    // A class's store on disk before the start: ring 5, 6, 7, count 4, max 45.
    void putClass(const std::string& name) {
        sim.makeFolder(kClasses + name);
        for (int slot = 1; slot <= 30; ++slot)
            sim.putFile(kClasses + name + "\\" + std::to_string(slot),
                        numberForm(static_cast<std::int16_t>(slot <= 3 ? slot + 4 : 0)));
        sim.putFile(kClasses + name + "\\count", numberForm(4));
        sim.putFile(kClasses + name + "\\max", "45\r\n");
    }
    // Every file under the classes' folder, by path: what a fault could overwrite.
    std::map<std::string, std::string> classFiles() const {
        std::map<std::string, std::string> kept;
        const std::string under = sim::SimPlatform::normalise(kClasses);
        for (const auto& [path, file] : sim.files)
            if (path.starts_with(under)) kept[path] = file.content;
        return kept;
    }
    // A draw as the teacher makes one: 继续！ when the number stands, the digits roll a moment, 停止！.
    int draw() {
        if (f.Command1.text() == draw::kCaptionContinue) {
            EXPECT_TRUE(clickStop());
        }
        EXPECT_TRUE(advance(200));
        EXPECT_TRUE(clickStop());
        return f.current;
    }
    // The tray's 班级 submenu as shown: each item's text.
    std::vector<std::string> classMenu() {
        sim.trayChoices.clear();
        EXPECT_TRUE(rightClickTray());
        std::vector<std::string> texts;
        if (!sim.trayMenu.empty())
            for (const auto& item : sim.trayMenu.front().submenu)
                texts.push_back(item.text);
        return texts;
    }
    // The next start finds the files and folders this run left.
    void handOver(Scenario& next) const {
        next.sim.files = sim.files;
        next.sim.folders = sim.folders;
        next.sim.folderSpellings = sim.folderSpellings;
    }
};

TEST(FileNames, AreOneNameWhateverTheCaseOfEachLetterAsWindowsComparesThem) {
    struct Case {
        std::string a, b;
        bool same;
    };
    const Case cases[] = {
        {"Class7", "CLASS7", true},
        {"Éclair", "éclair", true},
        {"ÀÖØÞ", "àöøþ", true},       // the Latin-1 letters around × and ÷
        {"×", "÷", false},            // …which are no letters
        {"ÿ", "Ÿ", true},             // the one Latin-1 letter whose capital is further on
        {"Łódź", "ŁÓDŹ", true},       // Latin Extended-A
        {"ǆ", "Ǆ", true},             // a digraph's small, title and capital forms are one
        {"ǅ", "ǆ", true},             //
        {"Nguyễn", "NGUYỄN", true},   // Vietnamese, in Latin Extended Additional
        {"σοφίας", "ΣΟΦΊΑΣ", true},   // Greek with tonos, and the final sigma
        {"Ярослав", "ЯРОСЛАВ", true}, // Cyrillic
        {"ёлка", "ЁЛКА", true},       //
        {"ѣ", "Ѣ", true},             // the Cyrillic pairs
        {"Ａ班", "ａ班", true},
        {"ＡＺ班", "ａｚ班", true},      // fullwidth letters
        {"Ａ班", "A班", false},          // …which are not the ASCII ones
        {"ⅻ", "Ⅻ", true},                // Roman numerals
        {"straße", "STRASSE", false},    // one letter for one: ß keeps its length
        {"ı", "I", false},               // the dotless i is not the ASCII I
        {"한국반", "한국반", true},      // no case: compared as typed
        {"😀班", "😀班", true},            //
        {"三年二班", "三年一班", false}, //
        {"\xFF"
         "a",
         "\xFF"
         "A",
         true}, // bytes that are no UTF-8 stay as they are
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " / " + c.b);
        EXPECT_EQ(sameFileName(c.a, c.b), c.same);
        EXPECT_EQ(sameFileName(c.b, c.a), c.same);
    }
    EXPECT_EQ(upperFileName("éclair 3b"), "ÉCLAIR 3B");
    EXPECT_EQ(upperFileName("\xC3"), "\xC3") << "a sequence cut short stays as it is";
}

// The simulated file system finds a file or folder as Windows does, whatever the case of any letter, keeps a
// folder's first spelling, and makes no second folder of one name.
TEST(SimulatedFiles, FindNamesWithoutCaseForEveryLetter) {
    sim::SimPlatform sim;
    Files& files = sim.platform().files;
    sim.makeFolder("C:\\班级\\Éclair");
    sim.putFile("C:\\班级\\Ａ班\\max", "45\r\n");
    EXPECT_TRUE(files.folderExists("c:\\班级\\ÉCLAIR"));
    EXPECT_TRUE(files.folderExists("C:\\班级\\éclair"));
    EXPECT_FALSE(files.createFolder("C:\\班级\\éclair"));
    EXPECT_EQ(files.readText("C:\\班级\\ａ班\\MAX", 100), "45\r\n");
    ASSERT_TRUE(files.writeTextFlushed("C:\\班级\\ａ班\\max", "30\r\n"));
    EXPECT_EQ(sim.fileContent("C:\\班级\\Ａ班\\max"), "30\r\n") << "one file, written over";
    auto names = files.subfolders("C:\\班级");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Éclair", "Ａ班"}));
}

// Text goes to the disk in code page 936, as Windows writes it: a character outside it becomes '?', one for
// each of its UTF-16 units; bytes written as they are stay so.
TEST(SimulatedFiles, TextIsWrittenInCodePage936) {
    struct Case {
        std::string text, onDisk, readBack;
    };
    const Case cases[] = {
        {"三年二班\r\n", kGbkClassName + "\r\n", "三年二班\r\n"},
        {"한국반\r\n", "???\r\n", "???\r\n"},
        {"😀班\r\n", "??\xB0\xE0\r\n", "??班\r\n"},
        {"Éclair", "?clair", "?clair"},
        {" 12 \r\n", " 12 \r\n", " 12 \r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        sim::SimPlatform sim;
        Files& files = sim.platform().files;
        ASSERT_TRUE(files.writeTextFlushed("C:\\t", c.text));
        EXPECT_EQ(sim.fileContent("C:\\t"), c.onDisk);
        EXPECT_EQ(files.readBytes("C:\\t", 100), c.onDisk);
        EXPECT_EQ(files.readText("C:\\t", 100), c.readBack);
        ASSERT_TRUE(files.writeBytesFlushed("C:\\b", std::string(kUtf8Mark) + c.text));
        EXPECT_EQ(sim.fileContent("C:\\b"), std::string(kUtf8Mark) + c.text);
    }
}

// A menu shows "&" as an access key's mark: the Win32 tray doubles each one, so that "A&B" shows as typed.
TEST(MenuText, AnAmpersandIsShownAsWritten) {
    const std::pair<std::string, std::string> cases[] = {
        {"A&B", "A&&B"}, {"&", "&&"}, {"&&x&", "&&&&x&&"}, {"三年二班", "三年二班"}, {"", ""}};
    for (const auto& [text, literal] : cases)
        EXPECT_EQ(literalMenuText(text), literal) << text;
}

// A new class whose name is an existing one's in another case is that class: refused with the usual text, the
// dialog stays, and the existing store is not touched.
TEST(ClassNames, ANameInAnotherCaseIsTheSameClassAndItsStoreIsLeftAlone) {
    const std::pair<std::string, std::string> cases[] = {
        {"Éclair", "éclair"}, {"Ａ班", "ａ班"}, {"Ярослав", "ярослав"}, {"Nguyễn", "NGUYỄN"}};
    for (const auto& [onDisk, typed] : cases) {
        SCOPED_TRACE(typed);
        NamedClasses s;
        s.putClass(onDisk);
        ASSERT_TRUE(s.start());
        const auto before = s.classFiles();
        ASSERT_TRUE(s.newClass(typed, "30"));
        EXPECT_EQ(s.messageTexts(), (std::vector<std::string>{std::string(store::kClassNameTaken)}));
        EXPECT_TRUE(s.f.newClass) << "the dialog stays for another name";
        EXPECT_EQ(s.classFiles(), before);
        EXPECT_EQ(s.f.Label1.text(), "Kestrix") << "no switch";
        EXPECT_EQ(s.sim.platform().files.subfolders(kClasses), (std::vector<std::string>{onDisk}));
        EXPECT_EQ(s.storeFile("class"), "<missing>");
    }
}

// Right before it is made, a class's folder that is there already (here: the classes' folder cannot be
// listed, so the dialog's check sees no class) is refused, never written into.
TEST(ClassNames, AFolderThatIsThereIsNeverWrittenIntoEvenWhenTheListMissedIt) {
    for (const std::string typed : {"Éclair", "ÉCLAIR"}) {
        SCOPED_TRACE(typed);
        NamedClasses s;
        s.putClass("Éclair");
        s.sim.lockedPaths.insert(sim::SimPlatform::normalise(kClasses));
        ASSERT_TRUE(s.start());
        const auto before = s.classFiles();
        ASSERT_TRUE(s.newClass(typed, "30"));
        EXPECT_EQ(s.messageTexts(), (std::vector<std::string>{std::string(store::kClassNameTaken)}));
        EXPECT_TRUE(s.f.newClass);
        EXPECT_EQ(s.classFiles(), before);
        EXPECT_EQ(s.f.Label1.text(), "Kestrix");
    }
}

// A class of any name is found again at the next start: `class` names it in UTF-8 after the byte order mark,
// the draws go on in its own store, and the tray shows the name as typed.
TEST(ClassNames, AClassOfAnyNameIsStillInUseAfterARestart) {
    for (const std::string name : {"한국반", "😀班", "Éclair", "A&B", "三年二班", "Class 7"}) {
        SCOPED_TRACE(name);
        NamedClasses s;
        ASSERT_TRUE(s.start());
        ASSERT_TRUE(s.newClass(name, "45"));
        ASSERT_FALSE(s.f.newClass);
        EXPECT_EQ(s.f.Label1.text(), name);
        EXPECT_EQ(s.storeFile("class"), std::string(kUtf8Mark) + name + "\r\n");
        EXPECT_EQ(s.classMenu().front(), name) << "shown as typed";
        const int drawn = s.draw();
        EXPECT_FALSE(s.clickClose()) << "the program ends";

        NamedClasses next;
        s.handOver(next);
        ASSERT_TRUE(next.start());
        EXPECT_EQ(next.f.Label1.text(), name);
        EXPECT_EQ(next.f.Text1.text(), "45");
        EXPECT_EQ(next.f.recent[1], drawn) << "the class's ring, not the own store's";
        const int again = next.draw();
        EXPECT_NE(again, drawn);
        EXPECT_EQ(next.sim.fileContent(kClasses + name + "\\2"),
                  numberForm(static_cast<std::int16_t>(again)));
    }
}

// The file `class` as builds before wrote it (code page 936, no mark) still names its class; one that is
// damaged means the data folder's own store.
TEST(ClassNames, TheClassFileOfTheBuildBeforeIsStillReadAndADamagedOneIsNot) {
    struct Case {
        std::string bytes;
        std::string inUse;
    };
    const Case cases[] = {
        {kGbkClassName + "\r\n", "三年二班"},
        {std::string(kUtf8Mark) + "三年二班\r\n", "三年二班"},
        {std::string(kUtf8Mark) + "\xC8\xFD\r\n", "Kestrix"}, // a mark, then no UTF-8
        {"三年二班\r\n", "Kestrix"},                          // UTF-8 without its mark: not this name
        {std::string(kUtf8Mark), "Kestrix"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inUse);
        NamedClasses s;
        s.putClass("三年二班");
        s.putStoreFile("class", c.bytes);
        ASSERT_TRUE(s.start());
        EXPECT_EQ(s.f.Label1.text(), c.inUse);
    }
}

// Names Windows keeps for devices, in any case, followed by spaces or an extension too, or with a superscript
// digit: refused with the reason, the dialog stays, nothing is made, and the hint line is as it was.
TEST(ClassNames, ADeviceNameIsRefusedWithTheReasonAndTheHintStaysTrue) {
    for (const std::string name :
         {"CONIN$", "conout$", "AUX .txt", "Con", "nul.tar.gz", "COM¹", "lpt³", "COM0", "Com9  .doc"}) {
        SCOPED_TRACE(name);
        NamedClasses s;
        ASSERT_TRUE(s.start());
        const std::string hint = s.f.Label6.text();
        ASSERT_TRUE(s.newClass(name, "45"));
        EXPECT_EQ(s.messageTexts(), (std::vector<std::string>{std::string(store::kClassNameReserved)}));
        EXPECT_TRUE(s.f.newClass);
        EXPECT_FALSE(s.sim.folderExists(kClasses));
        EXPECT_EQ(s.f.Label6.text(), hint);
    }
}

// A class whose folder cannot be made says so and the dialog stays; the store in use still takes writes, so
// the hint line never claims that it cannot.
TEST(ClassNames, AFolderThatCannotBeMadeIsSaidAndTheHintStaysTrue) {
    struct Case {
        const char* what;
        void (*arrange)(sim::SimPlatform&);
    };
    const Case cases[] = {
        {"班级 is a file",
         [](sim::SimPlatform& sim) { sim.putFile(kClasses.substr(0, kClasses.size() - 1), "x"); }},
        {"a file has the class's name", [](sim::SimPlatform& sim) { sim.putFile(kClasses + "3班", "x"); }},
        {"the class's folder takes no file",
         [](sim::SimPlatform& sim) {
             sim.readOnlyFolders.insert(sim::SimPlatform::normalise(kClasses + "3班"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NamedClasses s;
        ASSERT_TRUE(s.start());
        c.arrange(s.sim);
        const std::string hint = s.f.Label6.text();
        ASSERT_TRUE(s.newClass("3班", "45"));
        EXPECT_EQ(s.messageTexts(), (std::vector<std::string>{std::string(store::kClassFolderUnmade)}));
        EXPECT_TRUE(s.f.newClass) << "the dialog stays";
        EXPECT_FALSE(s.sim.folderExists(kClasses + "3班")) << "no class without its store";
        EXPECT_EQ(s.f.Label6.text(), hint);
        EXPECT_EQ(s.f.Label1.text(), "Kestrix");
        EXPECT_EQ(s.storeFile("class"), "<missing>");
        ASSERT_TRUE(s.click(ControlId::frmNewClass_cmdCancel));
        const int drawn = s.draw();
        EXPECT_EQ(s.storeFile("1"), numberForm(static_cast<std::int16_t>(drawn)))
            << "the own store is in use";
        EXPECT_EQ(s.f.Label6.text(), hint);
    }
}

} // namespace
} // namespace kx::test
