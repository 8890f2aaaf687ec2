// What the platform answers the logic, in the tables both backends share: the twips conversion.
#include "platform/units.h"

#include <gtest/gtest.h>

namespace kx::test {
namespace {

TEST(Units, TwipsPerPixelFollowTheDpiAndNoDpiIsTakenFor96) {
    struct Case {
        int dpi;
        double twipsPerPixel;
    };
    const Case cases[] = {{96, 15}, {120, 12}, {144, 10}, {192, 7.5}, {0, 15}, {-1, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        EXPECT_DOUBLE_EQ(twipsPerPixelAt(c.dpi), c.twipsPerPixel);
    }
}

} // namespace
} // namespace kx::test
