// The compiled-in models reproduce their published check values: IGRF-14
// components at geocentric points through 1900 .. 2020, WMM2025 components
// and angles at geodetic points and heights for 2025.0 and 2027.5.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "fieldmodels/builtin_models.h"
#include "fieldmodels/magnetic_elements.h"

namespace orvanta::fieldmodels {
namespace {

constexpr double kComponentTolerance_nT = 1.0;
constexpr double kAngleTolerance_deg = 0.01;
constexpr double kWgs84A_m = 6378137.0;
constexpr double kWgs84B_m = 6356752.314245;

// The rows of a check-value table: numbers separated by commas; comment
// lines (#) and the column-name line are skipped.
std::vector<std::vector<double>> ReadTable(const std::string& name) {
    std::ifstream in(std::string(FIELDMODELS_TEST_DATA) + "/" + name);
    std::vector<std::vector<double>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || std::isalpha(static_cast<unsigned char>(line[0]))) continue;
        std::vector<double> row;
        std::istringstream fields(line);
        std::string field;
        while (std::getline(fields, field, ',')) row.push_back(std::stod(field));
        rows.push_back(row);
    }
    return rows;
}

double AngleDifference(double a_deg, double b_deg) { return std::remainder(a_deg - b_deg, 360.0); }

TEST(CheckValues, Igrf14ComponentsAtGeocentricPoints) {
    const std::vector<std::vector<double>> rows = ReadTable("igrf14-test-values.csv");
    ASSERT_EQ(rows.size(), 10u);
    double worst = 0.0;
    for (const std::vector<double>& r : rows) {
        ASSERT_EQ(r.size(), 7u);
        const auto e = EvaluateModelGeocentric(Igrf14(), r[0], r[1], r[2], r[3]);
        ASSERT_TRUE(e) << r[0];
        const double got[] = {e->north_nT, e->east_nT, e->down_nT};
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(got[k], r[4 + k], kComponentTolerance_nT) << "year " << r[0] << ", component " << k;
            worst = std::max(worst, std::fabs(got[k] - r[4 + k]));
        }
    }
    std::printf("IGRF-14, 10 points 1900-2020: largest component deviation %.3f nT\n", worst);
}

TEST(CheckValues, Wmm2025ComponentsAndAnglesAtGeodeticPoints) {
    const std::vector<std::vector<double>> rows = ReadTable("wmm2025-test-values.csv");
    ASSERT_EQ(rows.size(), 20u);
    double worstComponent = 0.0;
    double worstAngle = 0.0;
    for (const std::vector<double>& r : rows) {
        ASSERT_EQ(r.size(), 12u);
        const TGeodeticPoint point{r[2], r[3], r[1], kWgs84A_m, kWgs84B_m};
        const auto e = EvaluateModel(Wmm2025(), r[0], point);
        ASSERT_TRUE(e) << r[0];
        const double components[] = {e->north_nT, e->east_nT, e->down_nT, e->horizontal_nT, e->total_nT};
        for (int k = 0; k < 5; ++k) {
            EXPECT_NEAR(components[k], r[4 + k], kComponentTolerance_nT)
                << r[0] << " at " << r[2] << ", " << r[3] << ": component " << k;
            worstComponent = std::max(worstComponent, std::fabs(components[k] - r[4 + k]));
        }
        // The published angles carry two decimals: allow their rounding too.
        EXPECT_NEAR(e->dip_deg, r[9], kAngleTolerance_deg) << r[0] << " at " << r[2] << ", " << r[3];
        EXPECT_NEAR(AngleDifference(e->decl_deg, r[10]), 0.0, kAngleTolerance_deg)
            << r[0] << " at " << r[2] << ", " << r[3];
        // Against the angles of the published components, unrounded.
        const double componentDecl_deg = std::atan2(r[5], r[4]) * 180.0 / std::numbers::pi;
        const double componentDip_deg = std::atan2(r[6], r[7]) * 180.0 / std::numbers::pi;
        EXPECT_NEAR(AngleDifference(e->decl_deg, componentDecl_deg), 0.0, 1e-4);
        EXPECT_NEAR(e->dip_deg, componentDip_deg, 1e-4);
        worstAngle = std::max({worstAngle, std::fabs(e->dip_deg - componentDip_deg),
                               std::fabs(AngleDifference(e->decl_deg, componentDecl_deg))});
    }
    std::printf(
        "WMM2025, 20 points at 2025.0 and 2027.5: largest deviation %.4f nT, "
        "%.6f deg from the angles of the published components\n",
        worstComponent, worstAngle);
}

}  // namespace
}  // namespace orvanta::fieldmodels
