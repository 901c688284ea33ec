// The edit masks of the coordinate fields and their Qt form.
#include "values/coord_mask.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanta {
namespace {

struct TMaskCase {
    const char* name;
    int format;
    int decimals;
    const char* latitude;
    const char* longitude;
};

TEST(CoordMask, FollowsTheTemplates) {
    const TMaskCase cases[] = {
        {"0/2", 0, 2, "9999.99;1;0", "99999.99;1;0"},
        {"0/0", 0, 0, "9999;1;0", "99999;1;0"},
        {"1/1", 1, 1, "99 99.9;1;0", "999 99.9;1;0"},
        {"2/1", 2, 1, "99 99 99.9;1;0", "999 99 99.9;1;0"},
        {"2/2", 2, 2, "99 99 99.99;1;0", "999 99 99.99;1;0"},
        // Format 3 has no decimal point: its decimals are plain digits.
        {"3/2", 3, 2, "99999999;1;0", "999999999;1;0"},
        {"3/0", 3, 0, "999999;1;0", "9999999;1;0"},
        // Damaged settings fall back to format 0 and to the nearest decimals.
        {"7/5", 7, 5, "9999.99;1;0", "99999.99;1;0"},
        {"-1/-3", -1, -3, "9999;1;0", "99999;1;0"},
    };
    for (const TMaskCase& c : cases) {
        TCoordFormat coordFormat;
        coordFormat.Format = c.format;
        coordFormat.Decimals = c.decimals;
        EXPECT_EQ(BuildCoordMask(coordFormat, true), c.latitude) << c.name;
        EXPECT_EQ(BuildCoordMask(coordFormat, false), c.longitude) << c.name;
    }
}

TEST(CoordMask, TranslatesToQt) {
    const std::pair<const char*, const char*> cases[] = {
        {"9999.99;1;0", "0000.00;0"},
        {"999 99 99.9;1;0", "000 00 00.0;0"},
        {"999999999;1;0", "000000000;0"},
        // Characters Qt reads as mask commands stay fixed separators.
        {"99A9>;1;_", "00\\A0\\>;_"},
    };
    for (const auto& [mask, qtMask] : cases) {
        EXPECT_EQ(ToQtInputMask(mask), qtMask) << mask;
    }
}

}  // namespace
}  // namespace orvanta
