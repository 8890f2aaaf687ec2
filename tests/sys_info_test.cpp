// GetKeyValue and StartSysInfo over the simulated registry.
#include "scenario.h"

#include "about/sys_info.h"

#include <gtest/gtest.h>

#include <cctype>

namespace kx::test {
namespace {

// Full key paths with the HKLM root prefix, passed to putRegistryText; registryOpens records the
// same keys without the root, as the StartSysInfo expectations show.
constexpr const char* kMsinfoKey = "HKLM\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kLocationKey = "HKLM\\SOFTWARE\\Microsoft\\Shared Tools Location";

// A stored registry value from UTF-16 text, with or without its terminating NUL.
StoredRegistryValue textValue(std::u16string_view text, bool withNul = true, std::uint32_t type = kRegSz) {
    // Each UTF-16 unit becomes two bytes, low byte first; for example u"C" gives {0x43, 0x00}, and
    // the default NUL adds {0, 0}, so four bytes in all.
    StoredRegistryValue value{type, {}};
    for (char16_t unit : text) {
        value.bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        value.bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    // Leaving the NUL out lets cases check that text stored without a terminator decodes the same
    // way.
    if (withNul) value.bytes.insert(value.bytes.end(), {0, 0});
    return value;
}

// For data textValue cannot produce: numbers, odd byte counts, extra NULs and other types.
StoredRegistryValue bytesValue(std::uint32_t type, std::vector<std::uint8_t> bytes) {
    return StoredRegistryValue{type, std::move(bytes)};
}

// Passes every call on to the simulated registry and records what was asked.
struct RecordingRegistry final : Registry {
    // Keeps a reference only, so the wrapped registry must outlive this object.
    explicit RecordingRegistry(Registry& inner) : inner(inner) {}
    RegistryKey openKey(RegistryRoot root, std::string_view keyName) override {
        // Each open's root is recorded before the call is passed on, so a test can check that
        // exactly one key was opened and under which root.
        roots.push_back(root);
        return inner.openKey(root, keyName);
    }
    std::optional<RegistryValue> queryValue(RegistryKey key, std::string_view valueName) override {
        return inner.queryValue(key, valueName);
    }
    void closeKey(RegistryKey key) override {
        // Recorded even for RegistryKey::None, which is what GetKeyValue closes after a failed
        // open.
        closed.push_back(key);
        inner.closeKey(key);
    }
    // Passed on unrecorded; these tests check only opens and closes.
    bool setUserText(std::string_view keyName, std::string_view valueName, std::string_view text) override {
        return inner.setUserText(keyName, valueName, text);
    }
    bool deleteUserValue(std::string_view keyName, std::string_view valueName) override {
        return inner.deleteUserValue(keyName, valueName);
    }
    Registry& inner;
    std::vector<RegistryRoot> roots;
    std::vector<RegistryKey> closed;
};

// What both backends make of the bytes the registry stores.
TEST(RegistryValue, TextAndNumbersAreDecodedOtherTypesAreOther) {
    using Kind = RegistryValue::Kind;
    // One row per stored value: the expected kind, and the text and number fields, which stay
    // empty and zero for kinds that do not use them.
    struct Case {
        const char* name;
        StoredRegistryValue stored;
        Kind kind;
        std::string text;
        std::int32_t number;
    };
    const Case cases[] = {
        {"text with NUL", textValue(u"C:\\Windows\\msinfo32.exe"), Kind::Text, "C:\\Windows\\msinfo32.exe",
         0},
        {"text without NUL", textValue(u"C:\\Windows\\msinfo32.exe", false), Kind::Text,
         "C:\\Windows\\msinfo32.exe", 0},
        {"only one NUL is dropped", bytesValue(kRegSz, {'a', 0, 0, 0, 0, 0}), Kind::Text,
         std::string("a\0", 2), 0},
        {"empty with NUL", textValue(u""), Kind::Text, "", 0},
        {"empty without NUL", textValue(u"", false), Kind::Text, "", 0},
        {"Chinese text", textValue(u"D:\\程序\\系统信息.exe"), Kind::Text, "D:\\程序\\系统信息.exe", 0},
        {"beyond the basic plane", textValue(u"\U0001D11E"), Kind::Text, "\U0001D11E", 0},
        {"half a surrogate pair", textValue(u"a\xD834z"), Kind::Text, "a\uFFFDz", 0},
        {"odd byte count", bytesValue(kRegSz, {'a', 0, 'b'}), Kind::Text, "a", 0},
        {"number", bytesValue(kRegDword, {0x40, 0xE2, 0x01, 0x00}), Kind::Number, "", 123456},
        {"number zero", bytesValue(kRegDword, {0, 0, 0, 0}), Kind::Number, "", 0},
        {"number with the top bit", bytesValue(kRegDword, {0xFF, 0xFF, 0xFF, 0xFF}), Kind::Number, "", -1},
        {"number 0x100", bytesValue(kRegDword, {0x00, 0x01, 0x00, 0x00}), Kind::Number, "", 256},
        {"expandable text", textValue(u"%SystemRoot%", true, 2), Kind::Other, "", 0},
        {"binary", bytesValue(3, {1, 2, 3}), Kind::Other, "", 0},
        {"multi-text", textValue(u"a", true, 7), Kind::Other, "", 0},
    };
    for (const auto& c : cases) {
        // Puts the case name on any failure in this pass of the loop.
        SCOPED_TRACE(c.name);
        // For "number", bytes 0x40, 0xE2, 0x01, 0x00 read little-endian are 0x0001E240 = 123456;
        // four 0xFF bytes read as signed 32-bit give -1; {0x00, 0x01, 0, 0} gives 256, which
        // catches a swapped byte order. For text, units 'a', 0, 0 lose only the last NUL, a
        // trailing odd byte is ignored, and a lone surrogate becomes U+FFFD.
        const RegistryValue value = decodeRegistryValue(c.stored);
        EXPECT_EQ(value.kind, c.kind);
        EXPECT_EQ(value.text, c.text);
        EXPECT_EQ(value.number, c.number);
    }
}

// Text is copied and numbers are written in decimal with their sign, both returning true. Other
// types also return true but leave keyVal as it was. A missing key, missing value, refused access
// or over-long value returns false and empties keyVal.
TEST(GetKeyValue, ReadsTextAndNumbersAndLeavesOtherTypesAlone) {
    struct Case {
        const char* name;
        std::optional<StoredRegistryValue> value; // nothing: the value is missing from the key
        bool keyExists, denied;
        bool result;
        std::string keyVal; // KeyVal afterwards; it held "before" when called
    };
    const std::string tooLong(600, 'x'); // 1202 bytes as UTF-16: more than one read takes
    const Case cases[] = {
        {"text", textValue(u"C:\\Windows\\msinfo32.exe"), true, false, true, "C:\\Windows\\msinfo32.exe"},
        {"empty text", textValue(u""), true, false, true, ""},
        {"number", bytesValue(kRegDword, {0x40, 0xE2, 0x01, 0x00}), true, false, true, "123456"},
        {"negative number", bytesValue(kRegDword, {0xFF, 0xFF, 0xFF, 0xFF}), true, false, true, "-1"},
        {"expandable text", textValue(u"%SystemRoot%", true, 2), true, false, true, "before"},
        {"binary", bytesValue(3, {1, 2, 3}), true, false, true, "before"},
        {"value missing", std::nullopt, true, false, false, ""},
        {"value longer than one read", textValue(std::u16string(tooLong.begin(), tooLong.end())), true, false,
         false, ""},
        {"key missing", std::nullopt, false, false, false, ""},
        {"access refused", textValue(u"C:\\x.exe"), true, true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh simulation per case, so no key, denial or open handle carries over.
        sim::SimPlatform sim;
        if (c.keyExists) {
            // Stored under the uppercase path while GetKeyValue is given "SOFTWARE\\Kestrix Test"
            // and "Value"; the text case expects this lookup to succeed regardless of case.
            auto& key = sim.registryKeys["HKLM\\SOFTWARE\\KESTRIX TEST"];
            if (c.value) key["VALUE"] = *c.value;
        }
        // The denial is on the key, so the open fails even where the value exists.
        if (c.denied) sim.deniedKeys.insert("HKLM\\SOFTWARE\\KESTRIX TEST");
        RecordingRegistry registry(sim);
        // Starts non-empty, so the rows can tell a value left alone ("before") from one cleared to
        // "".
        std::string keyVal = "before";

        EXPECT_EQ(about::GetKeyValue(registry, RegistryRoot::LocalMachine, "SOFTWARE\\Kestrix Test", "Value",
                                     keyVal),
                  c.result);
        EXPECT_EQ(keyVal, c.keyVal);
        EXPECT_EQ(registry.roots, std::vector<RegistryRoot>{RegistryRoot::LocalMachine});
        ASSERT_EQ(registry.closed.size(), 1u) << "the key is closed once, also after a failed open";
        if (!c.keyExists || c.denied) {
            // A failed open yields RegistryKey::None, and that is the key that gets closed.
            EXPECT_EQ(registry.closed[0], RegistryKey::None);
        }
        // Zero open handles shows every successful open was matched by a close.
        EXPECT_EQ(sim.openKeyHandles, 0);
    }
}

struct SysInfoSetup {
    const char* name;
    std::function<void(sim::SimPlatform&)> arrange;
    std::vector<std::string> started; // programs started
    bool message;                     // "此时系统信息不可用" shown
    // True when the Shared Tools Location key must be opened after the MSINFO key; false when only
    // the MSINFO key is opened.
    bool locationTwoRead;
};

// Named by the case alone, so that test names stay the same from build to build.
void PrintTo(const SysInfoSetup& c, std::ostream* os) {
    *os << c.name;
}

class StartSysInfoTest : public testing::TestWithParam<SysInfoSetup> {};

TEST_P(StartSysInfoTest, FindsTheToolOrSaysItIsNotAvailable) {
    const auto& c = GetParam();
    sim::SimPlatform sim;
    // These candidate files and the empty folder exist in every case; each row's registry entries
    // decide which file, if any, is started. The third argument hides the C:\\Hidden file, and the
    // "tool hidden" row expects nothing to start from that folder.
    sim.putFile("C:\\Program Files\\Common Files\\System\\MSInfo\\msinfo32.exe", "MZ");
    sim.putFile("C:\\Tools\\MSINFO32.EXE", "MZ");
    sim.putFile("C:\\Hidden\\MSINFO32.EXE", "MZ", true);
    sim.makeFolder("C:\\Empty");
    c.arrange(sim);

    // Per the rows, the MSINFO key's PATH is read first, and the Location key's MSINFO value is
    // tried only when that read fails (key or value missing, or refused). Any successful read,
    // even empty text, a number or another type, ends the search; a path naming no file shows the
    // message.
    about::StartSysInfo(sim.platform());

    EXPECT_EQ(sim.started, c.started);
    if (c.message) {
        ASSERT_EQ(sim.messages.size(), 1u);
        EXPECT_EQ(sim.messages[0].text, "此时系统信息不可用");
        EXPECT_EQ(sim.messages[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(sim.messages[0].icon, MessageIcon::None);
    } else {
        EXPECT_TRUE(sim.messages.empty());
    }
    ASSERT_GE(sim.registryOpens.size(), 1u);
    EXPECT_EQ(sim.registryOpens[0], "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
    // With the fallback, both keys are opened once, in this order; without it, only the first key
    // is opened.
    if (c.locationTwoRead) {
        EXPECT_EQ(sim.registryOpens,
                  (std::vector<std::string>{"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO",
                                            "SOFTWARE\\Microsoft\\Shared Tools Location"}));
    } else {
        EXPECT_EQ(sim.registryOpens.size(), 1u);
    }
    // Every key opened by either lookup is closed again.
    EXPECT_EQ(sim.openKeyHandles, 0);
}

// The same path as the file put in place by the test, so a valid location 1 starts it exactly as
// given.
const std::string kToolPath = "C:\\Program Files\\Common Files\\System\\MSInfo\\msinfo32.exe";

INSTANTIATE_TEST_SUITE_P(
    Registry, StartSysInfoTest,
    testing::Values(
        SysInfoSetup{"location 1 holds a valid path",
                     [](sim::SimPlatform& s) {
                         // Both keys hold usable data, but location 1 is used and location 2 is
                         // never opened.
                         s.putRegistryText(kMsinfoKey, "PATH", kToolPath);
                         s.putRegistryText(kLocationKey, "MSINFO", "C:\\Tools");
                     },
                     {kToolPath},
                     false,
                     false},
        SysInfoSetup{"location 1 without its NUL",
                     [](sim::SimPlatform& s) { s.putRegistryText(kMsinfoKey, "PATH", kToolPath, false); },
                     {kToolPath},
                     false,
                     false},
        SysInfoSetup{"location 1 missing, location 2 holds the folder",
                     [](sim::SimPlatform& s) { s.putRegistryText(kLocationKey, "MSINFO", "C:\\Tools"); },
                     {"C:\\Tools\\MSINFO32.EXE"},
                     false,
                     true},
        SysInfoSetup{
            "location 2 without its NUL",
            [](sim::SimPlatform& s) { s.putRegistryText(kLocationKey, "MSINFO", "C:\\Tools", false); },
            {"C:\\Tools\\MSINFO32.EXE"},
            false,
            true},
        SysInfoSetup{"location 1 key without the value",
                     [](sim::SimPlatform& s) {
                         // The key exists without PATH, which counts as a failed read and falls
                         // through to location 2.
                         s.putRegistryText(kMsinfoKey, "OTHER", kToolPath);
                         s.putRegistryText(kLocationKey, "MSINFO", "C:\\Tools");
                     },
                     {"C:\\Tools\\MSINFO32.EXE"},
                     false,
                     true},
        SysInfoSetup{"location 1 refused",
                     [](sim::SimPlatform& s) {
                         s.putRegistryText(kMsinfoKey, "PATH", kToolPath);
                         // Refusing the key falls through as well, even though its PATH value is
                         // valid.
                         s.deniedKeys.insert("HKLM\\SOFTWARE\\MICROSOFT\\SHARED TOOLS\\MSINFO");
                         s.putRegistryText(kLocationKey, "MSINFO", "C:\\Tools");
                     },
                     {"C:\\Tools\\MSINFO32.EXE"},
                     false,
                     true},
        SysInfoSetup{"location 2 folder without the tool",
                     [](sim::SimPlatform& s) { s.putRegistryText(kLocationKey, "MSINFO", "C:\\Empty"); },
                     {},
                     true,
                     true},
        SysInfoSetup{"location 2 folder with the tool hidden",
                     [](sim::SimPlatform& s) { s.putRegistryText(kLocationKey, "MSINFO", "C:\\Hidden"); },
                     {},
                     true,
                     true},
        SysInfoSetup{"location 2 empty",
                     [](sim::SimPlatform& s) { s.putRegistryText(kLocationKey, "MSINFO", ""); },
                     {},
                     true,
                     true},
        SysInfoSetup{"location 2 refused",
                     [](sim::SimPlatform& s) {
                         s.putRegistryText(kLocationKey, "MSINFO", "C:\\Tools");
                         // With location 1 absent and location 2 refused, no folder is known, so
                         // nothing starts.
                         s.deniedKeys.insert("HKLM\\SOFTWARE\\MICROSOFT\\SHARED TOOLS LOCATION");
                     },
                     {},
                     true,
                     true},
        SysInfoSetup{"both missing", [](sim::SimPlatform&) {}, {}, true, true},
        SysInfoSetup{"location 1 empty: location 2 is not tried",
                     [](sim::SimPlatform& s) {
                         // Empty text is a successful read, so the valid folder in location 2 is
                         // never tried.
                         s.putRegistryText(kMsinfoKey, "PATH", "");
                         s.putRegistryText(kLocationKey, "MSINFO", "C:\\Tools");
                     },
                     {},
                     true,
                     false},
        SysInfoSetup{"location 1 names no file",
                     [](sim::SimPlatform& s) {
                         // The path that was read is not checked against location 2; the file is
                         // missing, so the message shows.
                         s.putRegistryText(kMsinfoKey, "PATH", "C:\\Gone\\msinfo32.exe");
                         s.putRegistryText(kLocationKey, "MSINFO", "C:\\Tools");
                     },
                     {},
                     true,
                     false},
        SysInfoSetup{"location 1 a number",
                     [](sim::SimPlatform& s) {
                         // A number that GetKeyValue reads successfully, so the search stops here
                         // and location 2's folder is never tried.
                         s.registryKeys["HKLM\\SOFTWARE\\MICROSOFT\\SHARED TOOLS\\MSINFO"]["PATH"] =
                             bytesValue(kRegDword, {1, 0, 0, 0});
                         s.putRegistryText(kLocationKey, "MSINFO", "C:\\Tools");
                     },
                     {},
                     true,
                     false},
        SysInfoSetup{"location 1 another type",
                     [](sim::SimPlatform& s) {
                         // Type 2 text counts as a successful read with the value left alone, so
                         // nothing starts although the named file exists.
                         s.registryKeys["HKLM\\SOFTWARE\\MICROSOFT\\SHARED TOOLS\\MSINFO"]["PATH"] =
                             textValue(u"C:\\Tools\\MSINFO32.EXE", true, 2);
                         s.putRegistryText(kLocationKey, "MSINFO", "C:\\Tools");
                     },
                     {},
                     true,
                     false}),
    [](const testing::TestParamInfo<SysInfoSetup>& info) {
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes '_': "location 1 empty: location 2 is not tried" gives
        // "location_1_empty__location_2_is_not_tried".
        std::string name;
        for (const char* p = info.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        // The cast to unsigned char keeps std::isalnum defined for bytes above 127.
        return name;
    });

TEST(StartSysInfo, TheAboutDialogsButtonStartsTheTool) {
    Scenario s;
    s.sim.putFile("C:\\Tools\\MSINFO32.EXE", "MZ");
    s.sim.putRegistryText(kLocationKey, "MSINFO", "C:\\Tools");
    ASSERT_TRUE(s.start());
    // Before the About dialog is open this click starts nothing.
    ASSERT_TRUE(s.click(ControlId::frmAbout_cmdSysInfo));
    EXPECT_TRUE(s.sim.started.empty()) << "no dialog, no button";
    ASSERT_TRUE(s.clickAbout());
    ASSERT_TRUE(s.click(ControlId::frmAbout_cmdSysInfo));
    // The MSINFO key is not set here, so the tool is found through location 2's folder.
    EXPECT_EQ(s.sim.started, std::vector<std::string>{"C:\\Tools\\MSINFO32.EXE"});
    EXPECT_TRUE(s.sim.messages.empty());
}

} // namespace
} // namespace kx::test
