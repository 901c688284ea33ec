// The compiled-in coefficient table equals the coefficient list it is
// generated from, slot for slot, with the empty slots zero.
#include <gtest/gtest.h>

#include "geomag_coefficient_file.h"
#include "geomag_coefficients.h"

namespace orvanta::test {
namespace {

using meridox::kGeomag2005;

TEST(CoefficientTable, EqualsTheCoefficientList) {
    const std::vector<GaussCoefficient> rows = read_coefficient_file(MERIDOX_COEFFICIENT_FILE);
    ASSERT_EQ(rows.size(), 104u);
    for (const GaussCoefficient& row : rows) {
        const int slot = row.entry;
        EXPECT_EQ(kGeomag2005.n[slot], row.n) << "entry " << slot;
        EXPECT_EQ(kGeomag2005.m[slot], row.m) << "entry " << slot;
        EXPECT_EQ(kGeomag2005.g_nT[slot], row.g_nT) << "entry " << slot;
        EXPECT_EQ(kGeomag2005.h_nT[slot], row.h_nT) << "entry " << slot;
    }
    EXPECT_EQ(kGeomag2005.year, 2005);
}

TEST(CoefficientTable, TellingRowsAndEmptySlots) {
    EXPECT_EQ(kGeomag2005.g_nT[1], -29557.4);
    EXPECT_EQ(kGeomag2005.h_nT[2], 5080.1);
    EXPECT_EQ(kGeomag2005.g_nT[9], 674.5);
    EXPECT_EQ(kGeomag2005.h_nT[9], -524.5);
    EXPECT_EQ(kGeomag2005.g_nT[104], -0.3);
    EXPECT_EQ(kGeomag2005.h_nT[104], -1.0);
    for (int slot : {0, 105, 150, 199}) {
        EXPECT_EQ(kGeomag2005.n[slot], 0);
        EXPECT_EQ(kGeomag2005.g_nT[slot], 0.0);
        EXPECT_EQ(kGeomag2005.h_nT[slot], 0.0);
    }
}

}  // namespace
}  // namespace orvanta::test
