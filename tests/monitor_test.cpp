// The panel where the class can see it: a laptop and a projector in extended mode. It lives on one monitor at
// a time, goes where the teacher drags it, comes back there at the next start, and follows the monitors as
// they come and go.
#include "program/shutdown.h"
#include "scenario.h"

#include "store/panel_place.h"
#include "window/monitor_place.h"

#include <gtest/gtest.h>

namespace kx::test {
namespace {

using sim::SimPlatform;

const std::string kLaptopName = "\\\\.\\DISPLAY1";
const std::string kProjectorName = "\\\\.\\DISPLAY2";

Monitor laptop(int dpi = 96) {
    return SimPlatform::monitor(kLaptopName, {0, 0, 1920, 1080}, dpi, true);
}
// A 1024x768 projector to the laptop's right, its top at `top` (level, lower or higher than the laptop's).
Monitor projector(int top = 312, int dpi = 96) {
    return SimPlatform::monitor(kProjectorName, {1920, top, 2944, top + 768}, dpi);
}

// The next start on the files that a run left behind, with these monitors attached.
void restartOn(const Scenario& before, Scenario& after, std::vector<Monitor> monitors) {
    after.sim.files = before.sim.files;
    after.sim.folders = before.sim.folders;
    after.attachMonitors(std::move(monitors));
}

// The panel lies whole on monitor m, its top on m's top.
void expectWholeOn(const Scenario& s, const Monitor& m) {
    const PixelRect p = s.panelPixels();
    EXPECT_EQ(p.top, m.rect.top) << m.deviceName;
    EXPECT_GE(p.left, m.rect.left) << m.deviceName;
    EXPECT_LE(p.right, m.rect.right) << m.deviceName;
}

// Drags the panel by its name from where it is to the cursor position (x, y), 20 px a move, as a hand does.
void dragAcross(Scenario& s, int x, int y) {
    const PixelRect p = s.panelPixels();
    int cx = p.left + 30, cy = p.top + 8;
    s.pressAt(cx, cy);
    while (cx != x || cy != y) {
        cx += std::clamp(x - cx, -20, 20);
        cy += std::clamp(y - cy, -20, 20);
        s.dragTo(cx, cy);
    }
    s.release();
}

// The mouse leaves the panel until it has rolled up, then rests at (x, y) for a second: the panel's height
// then (3240: it unrolled there).
float heightAfterTouching(Scenario& s, int x, int y) {
    s.moveMouseTo(500, 500);
    EXPECT_TRUE(s.advance(1000));
    EXPECT_EQ(s.f.self.height(), 320) << "rolled up first";
    s.moveMouseTo(x, y);
    EXPECT_TRUE(s.advance(1000));
    return s.f.self.height();
}

TEST(Monitors, StartsAtTheTopRightOfThePrimary) {
    Scenario s;
    // The primary is not the first monitor the system lists, nor the leftmost.
    s.attachMonitors({SimPlatform::monitor("\\\\.\\DISPLAY3", {-1280, -200, 0, 824}), laptop(), projector()});
    ASSERT_TRUE(s.start());
    EXPECT_EQ(s.panelPixels(), (PixelRect{1920 - 120 - 295, 0, 1920 - 120, 216}));
    EXPECT_EQ(s.storeFile("place"), "<missing>") << "the design's place is not written";
}

TEST(Monitors, ADragOntoTheProjectorPinsThePanelToItsTopAndRemembersIt) {
    struct Case {
        const char* projectorSits;
        int top;
        int cursorY; // where the hand goes: on the projector, or level with the laptop's top over a gap
    };
    const Case cases[] = {
        {"level", 0, 8}, {"lower", 312, 400}, {"lower, hand level", 312, 8}, {"higher", -200, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.projectorSits);
        Scenario s;
        s.attachMonitors({laptop(), projector(c.top)});
        ASSERT_TRUE(s.start());
        const PixelRect start = s.panelPixels();
        s.pressAt(start.left + 30, 8);
        // Every move on the way: the panel is whole on one monitor, at that monitor's top.
        for (int x = start.left + 30; x <= 2395; x += 20) {
            s.dragTo(x, x < 1920 ? 8 : c.cursorY);
            const Monitor& m = x < 1920 ? laptop() : projector(c.top);
            expectWholeOn(s, m);
            if (x - 30 >= m.rect.left && x - 30 + 295 <= m.rect.right) {
                EXPECT_EQ(s.panelPixels().left, x - 30) << "the grab point under the cursor at x " << x;
            }
        }
        s.release();
        EXPECT_EQ(s.panelPixels(), (PixelRect{2395 - 30, c.top, 2395 - 30 + 295, c.top + 216}));
        // 2944 - 2660 = 284 px from the projector's right edge.
        EXPECT_EQ(s.storeFile("place"), "4260 0 1024x768 \\\\.\\DISPLAY2\r\n");
        // The top pin keeps it there.
        ASSERT_TRUE(s.advance(100));
        EXPECT_EQ(s.panelPixels().top, c.top);
    }
}

// A monitor below the laptop (stacked, the same columns): the hand's height decides which one the panel goes
// to, and back.
TEST(Monitors, ADragOntoAMonitorBelowPutsThePanelThere) {
    const Monitor below = SimPlatform::monitor("\\\\.\\DISPLAY3", {0, 1080, 1920, 2160});
    Scenario s;
    s.attachMonitors({laptop(), below});
    ASSERT_TRUE(s.start());
    const PixelRect start = s.panelPixels();
    dragAcross(s, start.left + 30, 1500);
    expectWholeOn(s, below);
    EXPECT_EQ(s.panelPixels().left, start.left);
    EXPECT_EQ(s.storeFile("place"),
              std::to_string((1920 - start.right) * 15) + " 0 1920x1080 \\\\.\\DISPLAY3\r\n");
    dragAcross(s, start.left + 30, 500);
    expectWholeOn(s, laptop());
}

TEST(Monitors, AThrowPastEveryMonitorLeavesThePanelWholeOnTheLastOne) {
    Scenario s;
    s.attachMonitors({laptop(), projector()});
    ASSERT_TRUE(s.start());
    s.pressAt(1600, 8);
    s.dragTo(2329 + 95, 500); // x 2329 and beyond, where the hand went
    s.dragTo(4000, -300);     // off the desktop altogether
    expectWholeOn(s, projector());
    EXPECT_EQ(s.panelPixels().right, 2944);
    s.dragTo(-900, 2000); // and back past the laptop's left edge
    expectWholeOn(s, laptop());
    EXPECT_EQ(s.panelPixels().left, 0);
    s.release();
}

TEST(Monitors, ThePlaceIsRestoredAtTheNextStart) {
    Scenario s;
    s.attachMonitors({laptop(), projector()});
    ASSERT_TRUE(s.start());
    dragAcross(s, 2200, 400);
    const PixelRect dropped = s.panelPixels();
    ASSERT_TRUE(s.advance(500));
    EXPECT_FALSE(s.clickClose());

    Scenario next;
    restartOn(s, next, {laptop(), projector()});
    ASSERT_TRUE(next.start());
    EXPECT_EQ(next.panelPixels().left, dropped.left);
    EXPECT_EQ(next.panelPixels().top, 312);
    // The store's own files load as before.
    EXPECT_EQ(next.f.Text1.text(), "60");
}

// Where the panel goes at start-up when the remembered monitor is not there as it was.
TEST(Monitors, AtStartTheRememberedMonitorElseAnotherProjectorElseThePrimary) {
    const Monitor wideProjector = SimPlatform::monitor(kProjectorName, {1920, 0, 3200, 720});
    const Monitor leftProjector = SimPlatform::monitor("\\\\.\\DISPLAY3", {-1024, 100, 0, 868});
    const Monitor otherRoom = SimPlatform::monitor("\\\\.\\DISPLAY5", {1920, 0, 3840, 1080});
    struct Case {
        const char* room;
        std::string place;
        std::vector<Monitor> monitors;
        PixelRect expected;
    };
    const Case cases[] = {
        {"the same projector",
         "4335 0 1024x768 \\\\.\\DISPLAY2\r\n",
         {laptop(), projector()},
         {2944 - 289 - 295, 312, 2944 - 289, 312 + 216}},
        {"the projector away: the primary's top right, as when it is unplugged",
         "4335 0 1024x768 \\\\.\\DISPLAY2\r\n",
         {laptop()},
         {1920 - 120 - 295, 0, 1920 - 120, 216}},
        {"another room's projector",
         "4335 0 1024x768 \\\\.\\DISPLAY2\r\n",
         {laptop(), otherRoom},
         {3840 - 289 - 295, 0, 3840 - 289, 216}},
        {"the same name, another size",
         "4335 0 1024x768 \\\\.\\DISPLAY2\r\n",
         {laptop(), wideProjector},
         {3200 - 289 - 295, 0, 3200 - 289, 216}},
        {"two others: the first from the left",
         "4335 0 1024x768 \\\\.\\DISPLAY9\r\n",
         {laptop(), projector(), leftProjector},
         {-289 - 295, 100, -289, 316}},
        {"on the laptop, a projector attached",
         "0 1 1920x1080 \\\\.\\DISPLAY1\r\n",
         {projector(), laptop()},
         {1920 - 295, 0, 1920, 216}},
        {"on a laptop with another resolution",
         "900 1 1366x768 \\\\.\\DISPLAY1\r\n",
         {laptop(), projector()},
         {1920 - 60 - 295, 0, 1920 - 60, 216}},
        {"farther from the edge than the monitor is wide",
         "60000 0 1024x768 \\\\.\\DISPLAY2\r\n",
         {laptop(), projector()},
         {1920, 312, 1920 + 295, 312 + 216}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        Scenario s;
        s.putStoreFile("place", c.place);
        s.attachMonitors(c.monitors);
        ASSERT_TRUE(s.start());
        EXPECT_EQ(s.panelPixels(), c.expected);
        EXPECT_FALSE(s.clickClose());
        EXPECT_EQ(s.storeFile("place"), c.place) << "a start elsewhere does not change what is remembered";
    }
}

TEST(Monitors, AMissingOrDamagedPlaceFileMeansTheDesignsPlace) {
    using namespace std::string_literals; // "..."s keeps a NUL inside the text, and its length is the text's
    const std::string damaged[] = {"",
                                   "4335 0 1024x768 \\\\.\\DISPLAY2",          // no line end
                                   "4335 0 1024x768 \\\\.\\DISPLAY2\r\nx\r\n", // two lines
                                   "-5 0 1024x768 \\\\.\\DISPLAY2\r\n",
                                   "4335 2 1024x768 \\\\.\\DISPLAY2\r\n",
                                   "4335 0 1024 768 \\\\.\\DISPLAY2\r\n",
                                   "4335 0 0x768 \\\\.\\DISPLAY2\r\n",
                                   "4335 0 1024x768\r\n",
                                   "4335 0 1024x768 \r\n",
                                   "99999999999 0 1024x768 \\\\.\\DISPLAY2\r\n",
                                   "4335 0 1024x768 \\\\.\\DIS\0PLAY2\r\n"s, // a NUL inside the device name
                                   std::string(100000, '7')};
    for (const auto& text : damaged) {
        SCOPED_TRACE(text.substr(0, 40));
        Scenario s;
        s.putStore({4, 5}, 3, "41");
        s.putStoreFile("place", text);
        s.attachMonitors({laptop(), projector()});
        ASSERT_TRUE(s.start());
        EXPECT_EQ(s.panelPixels(), (PixelRect{1920 - 120 - 295, 0, 1920 - 120, 216}));
        EXPECT_EQ(s.f.recent[1], 4);
        EXPECT_EQ(s.f.Text1.text(), "41");
    }
}

TEST(Monitors, ThePlaceLineReadsBackAsWritten) {
    const PanelPlace places[] = {{4335, false, 1024, 768, "\\\\.\\DISPLAY2"},
                                 {0, true, 1920, 1080, "\\\\.\\DISPLAY1"},
                                 {120, false, 3840, 2160, "a name with spaces"}};
    for (const auto& place : places) {
        const auto line = store::placeLine(place);
        EXPECT_EQ(store::parsePlaceLine(line), place) << line;
    }
}

TEST(Monitors, UnpluggedTheProjectorThePanelComesToThePrimaryAndGoesBackWhenItReturns) {
    Scenario s;
    s.attachMonitors({laptop(), projector()});
    ASSERT_TRUE(s.start());
    dragAcross(s, 2200, 400);
    const PixelRect onProjector = s.panelPixels();
    const std::string remembered = s.storeFile("place");
    const auto writes = s.storeWrites().size();

    s.attachMonitors({laptop()});
    ASSERT_TRUE(s.displaysChanged());
    EXPECT_EQ(s.panelPixels(), (PixelRect{1920 - 120 - 295, 0, 1920 - 120, 216}));
    ASSERT_TRUE(s.advance(1000)); // the top pin keeps it there
    EXPECT_EQ(s.panelPixels().left, 1920 - 120 - 295);

    s.attachMonitors({laptop(), projector()});
    ASSERT_TRUE(s.displaysChanged());
    EXPECT_EQ(s.panelPixels().left, onProjector.left);
    EXPECT_EQ(s.panelPixels().top, 312);
    EXPECT_EQ(s.storeWrites().size(), writes) << "moves the program makes are not remembered";
    EXPECT_EQ(s.storeFile("place"), remembered);
}

TEST(Monitors, WhenTheDisplaysChangeThePanelStaysOnItsOwnMonitor) {
    struct Case {
        const char* change;
        std::vector<Monitor> after;
        PixelRect expected;
    };
    const Monitor smallLaptop = SimPlatform::monitor(kLaptopName, {0, 0, 1280, 720}, 96, true);
    const Case cases[] = {
        {"another monitor plugged in", {laptop(), projector()}, {1920 - 120 - 295, 0, 1920 - 120, 216}},
        {"its resolution changed", {smallLaptop}, {1280 - 120 - 295, 0, 1280 - 120, 216}},
        {"it moved in the arrangement",
         {SimPlatform::monitor(kLaptopName, {0, 50, 1920, 1130}, 96, true)},
         {1920 - 120 - 295, 50, 1920 - 120, 266}},
        {"it is gone: the primary",
         {SimPlatform::monitor("\\\\.\\DISPLAY7", {0, 0, 1600, 900}, 96, true)},
         {1600 - 120 - 295, 0, 1600 - 120, 216}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Scenario s;
        s.attachMonitors({laptop()});
        ASSERT_TRUE(s.start());
        s.attachMonitors(c.after);
        ASSERT_TRUE(s.displaysChanged());
        EXPECT_EQ(s.panelPixels(), c.expected);
        EXPECT_EQ(s.storeFile("place"), "<missing>");
    }
}

// The projector's cable slips out and back in under a second: Windows moves the panel, left on no monitor,
// onto the laptop, and the program reads the displays only once the projector is back. The panel goes back
// onto the projector whole, and rolls down there when the mouse touches its strip.
TEST(Monitors, ACableBlipLeavesThePanelWholeOnTheProjectorAndUnrollingThere) {
    Scenario s;
    s.attachMonitors({laptop(), projector()});
    ASSERT_TRUE(s.start());
    dragAcross(s, 2200, 400);
    const PixelRect onProjector = s.panelPixels();
    const std::string remembered = s.storeFile("place");

    s.attachMonitors({laptop()});
    expectWholeOn(s, laptop()); // where Windows put it
    s.attachMonitors({laptop(), projector()});
    ASSERT_TRUE(s.displaysChanged());
    EXPECT_EQ(s.panelPixels(), onProjector);
    ASSERT_TRUE(s.advance(1000));
    EXPECT_EQ(s.panelPixels(), onProjector);
    EXPECT_EQ(s.storeFile("place"), remembered);
    EXPECT_EQ(heightAfterTouching(s, onProjector.left + 50, 312 + 5), 3240);
}

// Another program (or Windows) moves the panel: the program knows its real place at once and puts it where
// the monitors attached want it, and the cursor poll compares with where it really is.
TEST(Monitors, AMoveFromOutsideIsTakenAndThePanelGoesWhereTheRuleSays) {
    Scenario s;
    s.attachMonitors({laptop(), projector()});
    ASSERT_TRUE(s.start());
    const PixelRect designPlace = s.panelPixels();
    s.sim.moveMainWindow(2100, 500); // onto the projector, halfway down
    EXPECT_EQ(s.panelPixels(), designPlace) << "nobody chose the projector";
    dragAcross(s, 2200, 400); // the teacher does
    const PixelRect chosen = s.panelPixels();
    s.sim.moveMainWindow(-200, 40); // off the laptop's left edge
    EXPECT_EQ(s.panelPixels(), chosen);
    EXPECT_EQ(heightAfterTouching(s, chosen.left + 50, chosen.top + 5), 3240)
        << "the poll looks where the panel is";
}

// Windows moves the panel while the teacher carries it (a cable blip moves it onto the laptop, another
// program moves it): the hand still holds it. It stays on the monitor under the hand, its grab point under
// the cursor, at once and after the button comes up, and that is the place remembered.
TEST(Monitors, AMoveFromOutsideDuringADragLeavesThePanelWhereTheHandPutsIt) {
    struct Case {
        const char* mover;
        PixelRect to; // where Windows puts the panel
    };
    const Case cases[] = {{"a blip puts it on the laptop", {1505, 0, 1800, 216}},
                          {"another program puts it off the laptop's left edge", {-200, 40, 95, 256}},
                          {"another program puts it lower on the projector", {2500, 500, 2795, 716}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mover);
        Scenario s;
        s.attachMonitors({laptop(), projector()});
        ASSERT_TRUE(s.start());
        const PixelRect start = s.panelPixels();
        s.pressAt(start.left + 30, 8);
        for (int x = start.left + 30; x < 2200; x += 20)
            s.dragTo(x, x < 1920 ? 8 : 400);
        s.dragTo(2200, 400);
        const PixelRect underHand{2170, 312, 2170 + 295, 312 + 216};
        ASSERT_EQ(s.panelPixels(), underHand);
        s.sim.placeMainWindow(c.to);
        EXPECT_EQ(s.panelPixels(), underHand) << "at once";
        ASSERT_TRUE(s.advance(100)); // the top pin, the hand still on the button
        EXPECT_EQ(s.panelPixels(), underHand);
        s.release();
        EXPECT_EQ(s.panelPixels(), underHand);
        EXPECT_EQ(s.storeFile("place"),
                  std::to_string((2944 - 2465) * 15) + " 0 1024x768 \\\\.\\DISPLAY2\r\n");
    }
}

// Windows sizes the panel (a tool that arranges windows, a snap): its size is the program's, and goes back,
// whether it is unrolled or rolled up; the cursor poll goes on comparing with the panel as it really is.
TEST(Monitors, ASizeFromOutsideGoesBack) {
    struct Case {
        const char* shape;
        bool rolledUp;
        int width, height; // what Windows makes of it, in pixels
    };
    const Case cases[] = {{"unrolled, made larger", false, 800, 600},
                          {"unrolled, made smaller", false, 100, 20},
                          {"rolled up, made taller", true, 295, 400},
                          {"rolled up, made narrower", true, 150, 21}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        Scenario s;
        s.attachMonitors({laptop(), projector()});
        s.moveMouseTo(500, 500);
        ASSERT_TRUE(s.start());
        if (c.rolledUp) {
            ASSERT_TRUE(s.advance(Scenario::kStartHoldMs + 1000));
        } else {
            s.moveMouseTo(s.panelPixels().left + 50, 100); // the hand on the panel: it stays unrolled
        }
        const PixelRect before = s.panelPixels();
        ASSERT_EQ(before.height(), c.rolledUp ? 21 : 216);
        s.sim.resizeMainWindow(c.width, c.height);
        EXPECT_EQ(s.panelPixels(), before);
        EXPECT_EQ(s.f.self.height(), c.rolledUp ? 320.0f : 3240.0f);
        ASSERT_TRUE(s.advance(1000));
        EXPECT_EQ(s.panelPixels(), before) << "it stays so";
        EXPECT_EQ(s.storeFile("place"), "<missing>") << "nobody chose a place";
        EXPECT_EQ(heightAfterTouching(s, before.left + 50, 5), 3240)
            << "the poll looks at the panel as it is";
    }
}

// Whatever happened to the displays while the program ran, a start on the same monitors puts the panel
// where the last change of the displays did: one rule serves both.
TEST(Monitors, ARestartOnTheSameMonitorsDoesNotMoveThePanel) {
    const Monitor wideLaptop = SimPlatform::monitor(kLaptopName, {0, 0, 1920, 1080}, 96, true);
    const Monitor a = SimPlatform::monitor(kProjectorName, {1920, 0, 2944, 768});
    const Monitor b = SimPlatform::monitor("\\\\.\\DISPLAY3", {-1024, 0, 0, 768});
    const Monitor c = SimPlatform::monitor("\\\\.\\DISPLAY4", {2944, 0, 4224, 1024});
    struct Case {
        const char* what;
        std::vector<Monitor> before;
        int dragToX; // where the teacher drops the panel (0: not dragged)
        std::vector<Monitor> after;
    };
    const Case cases[] = {
        {"dropped on the projector, unplugged", {wideLaptop, a}, 2400, {wideLaptop}},
        {"dropped on the projector, unplugged, a third monitor stays",
         {b, wideLaptop, a},
         2400,
         {wideLaptop, b}},
        {"dropped on the laptop, the projector unplugged", {wideLaptop, a}, 700, {wideLaptop}},
        {"dropped on the third, the projector unplugged", {wideLaptop, a, c}, 3500, {wideLaptop, c}},
        {"never dragged, a projector plugged in", {wideLaptop}, 0, {wideLaptop, a}},
        {"dropped on the left one, another plugged in", {b, wideLaptop}, -500, {b, wideLaptop, a}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Scenario s;
        s.attachMonitors(k.before);
        ASSERT_TRUE(s.start());
        if (k.dragToX) dragAcross(s, k.dragToX, 8);
        s.attachMonitors(k.after);
        ASSERT_TRUE(s.displaysChanged());
        const PixelRect afterChange = s.panelPixels();
        ASSERT_TRUE(s.advance(500));
        EXPECT_FALSE(s.clickClose());

        Scenario next;
        restartOn(s, next, k.after);
        ASSERT_TRUE(next.start());
        EXPECT_EQ(next.panelPixels(), afterChange);
    }
}

// Monitors that overlap (a mirrored or odd layout): the panel goes to the monitor under the hand and stays
// there, and that is the one remembered.
TEST(Monitors, OverlappingMonitorsThePanelStaysWhereTheHandPutsIt) {
    const Monitor first = SimPlatform::monitor(kLaptopName, {0, 0, 1920, 1080}, 96, true);
    const Monitor overlapping = SimPlatform::monitor(kProjectorName, {1000, 0, 2920, 1080});
    Scenario s;
    s.attachMonitors({first, overlapping});
    ASSERT_TRUE(s.start());
    ASSERT_EQ(s.panelPixels().left, 1920 - 120 - 295);
    s.pressAt(1505 + 250, 8); // 250 px into the panel
    s.dragTo(1950, 8);        // beyond the first monitor's right edge: on the other alone
    EXPECT_EQ(s.panelPixels().left, 1700);
    ASSERT_TRUE(s.advance(100)); // the top pin, with the hand still on the button
    EXPECT_EQ(s.panelPixels().left, 1700);
    s.release();
    ASSERT_TRUE(s.advance(100)); // and after it: most of the panel is on the other monitor
    EXPECT_EQ(s.panelPixels().left, 1700);
    EXPECT_EQ(s.storeFile("place"), std::to_string((2920 - 1995) * 15) + " 0 1920x1080 \\\\.\\DISPLAY2\r\n");
}

// The teacher makes the projector the primary: every monitor's coordinates change.
TEST(Monitors, ThePrimarySwitchedThePanelStaysOnItsMonitor) {
    for (const bool onProjector : {true, false}) {
        SCOPED_TRACE(onProjector ? "on the projector" : "on the laptop");
        Scenario s;
        s.attachMonitors({laptop(), projector()});
        ASSERT_TRUE(s.start());
        dragAcross(s, onProjector ? 2200 : 1000, onProjector ? 400 : 8);
        const PixelRect before = s.panelPixels();
        const Monitor& own = onProjector ? projector() : laptop();
        const int rightGap = own.rect.right - before.right;

        const Monitor laptopNow = SimPlatform::monitor(kLaptopName, {-1920, -312, 0, 768}, 96, false);
        const Monitor projectorNow = SimPlatform::monitor(kProjectorName, {0, 0, 1024, 768}, 96, true);
        s.attachMonitors({projectorNow, laptopNow});
        ASSERT_TRUE(s.displaysChanged());
        const Monitor& ownNow = onProjector ? projectorNow : laptopNow;
        expectWholeOn(s, ownNow);
        EXPECT_EQ(ownNow.rect.right - s.panelPixels().right, rightGap);
    }
}

TEST(Monitors, EachMonitorsScaleOnAMove) {
    Scenario s;
    s.attachMonitors({laptop(96), projector(312, 144)});
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.sim.dpiChanges.empty());
    s.pressAt(1600, 8); // 95 px (1425 twips) from the panel's left edge
    s.dragTo(2400, 400);
    EXPECT_EQ(s.sim.dpiChanges, std::vector<int>{144});
    EXPECT_EQ(s.sim.twipsPerPixel, 10);
    // At 144 DPI the panel is 442.5 px wide and the grab point 142.5 px from its left edge.
    EXPECT_EQ(s.f.self.left(), static_cast<float>((2400 - 142) * 10));
    EXPECT_EQ(s.f.self.top(), 3120.0f);
    s.dragTo(2940, 400);
    EXPECT_EQ(s.f.self.left(), static_cast<float>((2944 - 443) * 10)) << "whole, its last half pixel too";
    s.dragTo(1000, 400);
    EXPECT_EQ(s.sim.dpiChanges, (std::vector<int>{144, 96}));
    EXPECT_EQ(s.f.self.left(), static_cast<float>((1000 - 95) * 15));
    EXPECT_EQ(s.f.self.top(), 0.0f);
    s.dragTo(2400, 400);
    s.release();
    EXPECT_EQ(s.sim.dpiChanges, (std::vector<int>{144, 96, 144}));

    // The poll compares the cursor with the panel at its new scale: the strip is 32 px tall at 144 DPI.
    s.moveMouseTo(100, 500);
    ASSERT_TRUE(s.advance(1000));
    ASSERT_EQ(s.f.self.height(), 320);
    s.moveMouseTo(2400, 312 + 31);
    ASSERT_TRUE(s.advance(1000));
    EXPECT_EQ(s.f.self.height(), 3240);

    // The next start on the projector takes its scale at once.
    ASSERT_FALSE(s.clickClose());
    Scenario next;
    restartOn(s, next, {laptop(96), projector(312, 144)});
    ASSERT_TRUE(next.start());
    EXPECT_EQ(next.sim.dpiChanges, std::vector<int>{144});
    EXPECT_EQ(next.f.self.left(), static_cast<float>((2400 - 142) * 10));
}

TEST(Monitors, TheSystemChangesAMonitorsScale) {
    Scenario s;
    s.attachMonitors({laptop(96)});
    ASSERT_TRUE(s.start());
    s.attachMonitors({laptop(120)});
    ASSERT_TRUE(s.deliver(Scenario::event(EventKind::DpiChanged)));
    EXPECT_EQ(s.sim.dpiChanges, std::vector<int>{120});
    // The same 1800 twips from the right edge, 150 px at 120 DPI; the panel, 368.75 px wide, starts on a
    // whole pixel.
    EXPECT_EQ(s.f.self.left(), static_cast<float>(1401 * 12));
    EXPECT_EQ(s.f.self.top(), 0.0f);
}

TEST(Monitors, RolledUpOnTheProjectorItUnrollsWhenTheMouseTouchesItsStrip) {
    Scenario s;
    s.attachMonitors({laptop(), projector()});
    ASSERT_TRUE(s.start());
    dragAcross(s, 2200, 400);
    const PixelRect p = s.panelPixels();
    s.moveMouseTo(500, 500);
    ASSERT_TRUE(s.advance(1000));
    ASSERT_EQ(s.f.self.height(), 320);
    s.moveMouseTo(p.left + 50, 5); // level with the laptop's top, over the gap above the projector
    ASSERT_TRUE(s.advance(1000));
    EXPECT_EQ(s.f.self.height(), 320);
    s.moveMouseTo(p.left + 50, 312 + 5);
    ASSERT_TRUE(s.advance(1000));
    EXPECT_EQ(s.f.self.height(), 3240);
    EXPECT_EQ(s.panelPixels().top, 312);
}

TEST(Monitors, TheTrayMovesThePanelToTheNextMonitorFromLeftToRight) {
    const Monitor left = SimPlatform::monitor("\\\\.\\DISPLAY3", {-1024, 0, 0, 768});
    struct Case {
        const char* desk;
        std::vector<Monitor> monitors;
        std::vector<std::string> items;
        std::vector<std::string> visited; // device names after each choice
    };
    const Case cases[] = {
        {"one monitor",
         {laptop()},
         {"班级", "打开抽取记录", "编辑名单", "抽取统计", "快捷键抽号（Ctrl+Alt+空格）", "开机时启动",
          "退出"},
         {kLaptopName}},
        {"two",
         {laptop(), projector()},
         {"班级", "移到下一个显示器", "打开抽取记录", "编辑名单", "抽取统计", "快捷键抽号（Ctrl+Alt+空格）",
          "开机时启动", "退出"},
         {kProjectorName, kLaptopName}},
        {"three",
         {projector(), laptop(), left},
         {"班级", "移到下一个显示器", "打开抽取记录", "编辑名单", "抽取统计", "快捷键抽号（Ctrl+Alt+空格）",
          "开机时启动", "退出"},
         {kProjectorName, "\\\\.\\DISPLAY3", kLaptopName, kProjectorName}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desk);
        Scenario s;
        s.attachMonitors(c.monitors);
        ASSERT_TRUE(s.start());
        for (const auto& name : c.visited) {
            s.sim.trayChoices = {window::kNextMonitorItem};
            ASSERT_TRUE(s.rightClickTray());
            EXPECT_EQ(s.sim.trayMenuTexts(), c.items);
            const auto& m = *std::find_if(c.monitors.begin(), c.monitors.end(),
                                          [&](const Monitor& m) { return m.deviceName == name; });
            EXPECT_EQ(s.panelPixels(),
                      (PixelRect{m.rect.right - 120 - 295, m.rect.top, m.rect.right - 120, m.rect.top + 216}))
                << name;
        }
        if (c.monitors.size() >= 2)
            EXPECT_EQ(s.storeFile("place"),
                      "1800 " + std::string(c.visited.back() == kLaptopName ? "1 " : "0 ") +
                          (c.visited.back() == kLaptopName ? "1920x1080 " : "1024x768 ") + c.visited.back() +
                          "\r\n");
        else
            EXPECT_EQ(s.storeFile("place"), "<missing>");
        // "退出" is still the last item and ends the program.
        s.sim.trayChoices = {program::kExitItem};
        EXPECT_FALSE(s.rightClickTray());
    }
}

// The power fails before and during every file operation of the place's write at the end of a drag: the
// next start finds the old place whole (the replace is the one step that makes the new one count), and
// no leftover.
TEST(PowerCut, DuringTheWriteOfThePlaceItIsAllOldOrAllNew) {
    const std::string oldPlace = "4335 0 1024x768 \\\\.\\DISPLAY2\r\n";
    const auto prepare = [&](Scenario& s) {
        s.putStore({4, 5}, 3);
        s.putStoreFile("place", oldPlace);
        s.attachMonitors({laptop(), projector()});
        ASSERT_TRUE(s.start());
        s.pressAt(2400, 400);
        s.dragTo(2200, 400);
    };
    Scenario whole;
    prepare(whole);
    const auto opsBefore = whole.sim.fileOps.size();
    whole.release();
    const std::string newPlace = whole.storeFile("place");
    ASSERT_NE(newPlace, oldPlace);
    const int operations = static_cast<int>(whole.sim.fileOps.size() - opsBefore);
    ASSERT_EQ(operations, 2) << "a write beside the file and one replace";

    for (int step = 0; step < 2 * operations; ++step) {
        Scenario s;
        prepare(s);
        s.sim.powerCutAt = step / 2;
        s.sim.powerCutTears = step % 2 == 1;
        EXPECT_THROW(s.release(), sim::PowerCut);
        Scenario next;
        restartOn(s, next, {laptop(), projector()});
        ASSERT_TRUE(next.start());
        EXPECT_EQ(next.storeFile("place"), oldPlace) << "cut at operation " << step / 2;
        EXPECT_EQ(next.storeFile("place.new"), "<missing>");
        EXPECT_EQ(next.f.recent[1], 4);
        // The panel goes where the file that survived says.
        EXPECT_EQ(store::placeLine(window::currentPlace(next.f).value()), oldPlace);
    }
}

TEST(Monitors, ASecondCopyNeverWritesThePlace) {
    Scenario s;
    s.sim.otherInstance = true;
    s.putStoreFile("place", "4335 0 1024x768 \\\\.\\DISPLAY2\r\n");
    s.putStoreFile("place.new", "half");
    s.attachMonitors({laptop()});
    s.sim.scriptAnswer({});
    EXPECT_FALSE(s.start());
    EXPECT_EQ(s.storeFile("place.new"), "half") << "the running copy owns the data folder";
    EXPECT_EQ(s.storeFile("place"), "4335 0 1024x768 \\\\.\\DISPLAY2\r\n");
}

} // namespace
} // namespace kx::test
