// fnMV against an independent evaluation of the same coefficients
// (GeographicLib's Schmidt-normalised spherical harmonic sum and its
// geocentric conversion), and its behaviour at the poles, at odd arguments
// and with null pointers.
#include <gtest/gtest.h>
#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/SphericalHarmonic.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "geomag_coefficient_file.h"
#include "meridox_calls.h"

namespace orvanta::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// The library's degrees per radian for magnetic angles: 1 / 0.01745329,
// 1.44e-7 larger than the true factor. The reference uses it too, so that
// only the field itself is compared.
constexpr double kMagneticDegPerRad = 1.0 / 0.01745329;

// The three outputs of fnMV.
struct MagneticElements {
    double dip_deg;
    double decl_deg;
    double h_nT;
};

MagneticElements library_field(const Ellipsoid& e, double lat_deg, double lon_deg) {
    MagneticElements m{};
    fnMV(lat_deg * kArcsecPerDeg, lon_deg * kArcsecPerDeg, e.a_m, e.b_m, &m.dip_deg, &m.decl_deg, &m.h_nT);
    return m;
}

class GeomagModel : public ::testing::Test {
protected:
    static void SetUpTestSuite() { table_ = read_coefficient_file(MERIDOX_COEFFICIENT_FILE); }

    // GeographicLib's evaluation at 5 km above the ellipsoid.
    static MagneticElements reference_field(const Ellipsoid& e, double lat_deg, double lon_deg) {
        constexpr int degree = 13;
        constexpr double reference_radius_m = 6371200.0;
        std::vector<double> c((degree + 1) * (degree + 2) / 2, 0.0);
        std::vector<double> s(degree * (degree + 1) / 2, 0.0);
        for (const GaussCoefficient& row : table_) {
            const int k = row.m * degree - row.m * (row.m - 1) / 2 + row.n;
            c[k] = row.g_nT;
            if (row.m > 0) s[k - (degree + 1)] = row.h_nT;
        }
        const GeographicLib::SphericalHarmonic potential(c, s, degree, reference_radius_m,
                                                         GeographicLib::SphericalHarmonic::SCHMIDT);
        const GeographicLib::Geocentric earth(e.a_m, e.flattening());
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        std::vector<double> rotation(9);
        earth.Forward(lat_deg, lon_deg, 5000.0, x, y, z, rotation);
        double gx = 0.0;
        double gy = 0.0;
        double gz = 0.0;
        potential(x, y, z, gx, gy, gz);
        // Field B = −a ∇V, then into east, north, up at the point.
        const double bx = -reference_radius_m * gx;
        const double by = -reference_radius_m * gy;
        const double bz = -reference_radius_m * gz;
        const double east = rotation[0] * bx + rotation[3] * by + rotation[6] * bz;
        const double north = rotation[1] * bx + rotation[4] * by + rotation[7] * bz;
        const double up = rotation[2] * bx + rotation[5] * by + rotation[8] * bz;
        const double horizontal = std::hypot(east, north);
        return {std::atan2(-up, horizontal) * kMagneticDegPerRad, std::atan2(east, north) * kMagneticDegPerRad,
                horizontal};
    }

    static std::vector<GaussCoefficient> table_;
};

std::vector<GaussCoefficient> GeomagModel::table_;

TEST_F(GeomagModel, CoefficientFileHas104RowsInDegreeOrder) {
    ASSERT_EQ(table_.size(), 104u);
    int entry = 0;
    for (int n = 1; n <= 13; ++n)
        for (int m = 0; m <= n; ++m, ++entry) {
            EXPECT_EQ(table_[entry].n, n);
            EXPECT_EQ(table_[entry].m, m);
        }
}

TEST_F(GeomagModel, AgreesWithGeographicLibAwayFromThePoles) {
    for (const Ellipsoid& e : {kWgs84, kKrasovsky}) {
        double worst_decl = 0.0;
        double worst_dip = 0.0;
        double worst_h = 0.0;
        for (double lat = -85.0; lat <= 85.0; lat += 2.5) {
            for (double lon = -180.0; lon < 180.0; lon += 5.0) {
                const MagneticElements got = library_field(e, lat, lon);
                const MagneticElements want = reference_field(e, lat, lon);
                worst_decl = std::max(worst_decl, std::fabs(azimuth_difference_deg(got.decl_deg, want.decl_deg)));
                worst_dip = std::max(worst_dip, std::fabs(got.dip_deg - want.dip_deg));
                worst_h = std::max(worst_h, std::fabs(got.h_nT - want.h_nT));
            }
        }
        std::printf(
            "%s, 69 x 72 grid to ±85°: largest difference from GeographicLib: "
            "declination %.2e°, dip %.2e°, horizontal intensity %.2e nT\n",
            e.name.c_str(), worst_decl, worst_dip, worst_h);
        EXPECT_LT(worst_decl, 1e-6) << e.name;
        EXPECT_LT(worst_dip, 1e-6) << e.name;
        // 1e-6° of direction on a field of at most 60000 nT is about 1e-3 nT.
        EXPECT_LT(worst_h, 1e-3) << e.name;
    }
}

TEST_F(GeomagModel, EquatorAtZeroLongitudeIsWesterlyAndPointsUp) {
    const MagneticElements m = library_field(kWgs84, 0.0, 0.0);
    EXPECT_LT(m.decl_deg, 0.0);
    EXPECT_LT(m.dip_deg, 0.0);
    const MagneticElements want = reference_field(kWgs84, 0.0, 0.0);
    EXPECT_NEAR(m.decl_deg, want.decl_deg, 1e-6);
}

TEST_F(GeomagModel, DeclinationLiesInMinus180To180) {
    for (double lat = -89.0; lat <= 89.0; lat += 1.0)
        for (double lon = -180.0; lon <= 180.0; lon += 2.0) {
            const MagneticElements m = library_field(kWgs84, lat, lon);
            EXPECT_GE(m.decl_deg, -180.0);
            EXPECT_LT(m.decl_deg, 180.0);
        }
}

TEST_F(GeomagModel, APoleGivesTheFieldAtThatPole) {
    struct Pole {
        const char* name;
        double lat_arcsec;
        double next_to_it_arcsec;  // 0.01″ (30 cm) away
    };
    for (const Pole& pole : {Pole{"north", 324000.0, 323999.99}, Pole{"south", -324000.0, -323999.99}}) {
        for (const double lon_arcsec : {0.0, 324000.0, -500000.0}) {
            MagneticElements at{};
            fnMV(pole.lat_arcsec, lon_arcsec, kWgs84.a_m, kWgs84.b_m, &at.dip_deg, &at.decl_deg, &at.h_nT);
            MagneticElements near{};
            fnMV(pole.next_to_it_arcsec, lon_arcsec, kWgs84.a_m, kWgs84.b_m, &near.dip_deg, &near.decl_deg, &near.h_nT);
            // The field turns by a few 1e-6° over the decimetres between
            // these points (its gradient there is about 1 nT/km).
            EXPECT_NEAR(at.dip_deg, near.dip_deg, 1e-5) << pole.name;
            EXPECT_NEAR(at.h_nT, near.h_nT, 1e-2) << pole.name;
            EXPECT_NEAR(at.decl_deg, near.decl_deg, 2e-5) << pole.name;
            const MagneticElements want = reference_field(kWgs84, pole.lat_arcsec / 3600.0, lon_arcsec / 3600.0);
            EXPECT_NEAR(at.dip_deg, want.dip_deg, 1e-5) << pole.name;
            EXPECT_NEAR(at.h_nT, want.h_nT, 1e-2) << pole.name;
            EXPECT_NEAR(azimuth_difference_deg(at.decl_deg, want.decl_deg), 0.0, 2e-5) << pole.name;
        }
    }
    // Down into the northern polar cap, up out of the southern one.
    EXPECT_GT(library_field(kWgs84, 90.0, 0.0).dip_deg, 80.0);
    EXPECT_LT(library_field(kWgs84, -90.0, 0.0).dip_deg, -70.0);
}

TEST(GeomagOutputs, NullPointersAreSkipped) {
    MagneticElements all{};
    fnMV(200000.0, 130000.0, kWgs84.a_m, kWgs84.b_m, &all.dip_deg, &all.decl_deg, &all.h_nT);

    double decl = kNaN;
    fnMV(200000.0, 130000.0, kWgs84.a_m, kWgs84.b_m, nullptr, &decl, nullptr);
    EXPECT_EQ(decl, all.decl_deg);
    double dip = kNaN;
    fnMV(200000.0, 130000.0, kWgs84.a_m, kWgs84.b_m, &dip, nullptr, nullptr);
    EXPECT_EQ(dip, all.dip_deg);
    double h = kNaN;
    fnMV(200000.0, 130000.0, kWgs84.a_m, kWgs84.b_m, nullptr, nullptr, &h);
    EXPECT_EQ(h, all.h_nT);
    fnMV(200000.0, 130000.0, kWgs84.a_m, kWgs84.b_m, nullptr, nullptr, nullptr);
}

TEST(GeomagOutputs, TheEllipsoidChangesTheResultsSlightly) {
    double wgs = 0.0;
    double krasovsky = 0.0;
    fnMV(200000.0, 130000.0, kWgs84.a_m, kWgs84.b_m, nullptr, &wgs, nullptr);
    fnMV(200000.0, 130000.0, kKrasovsky.a_m, kKrasovsky.b_m, nullptr, &krasovsky, nullptr);
    EXPECT_NE(wgs, krasovsky);
    EXPECT_NEAR(wgs, krasovsky, 0.01);
}

TEST(GeomagOutputs, YearIs2005) { EXPECT_EQ(fnGetYear(), 2005); }

TEST(GeomagOutputs, NotANumberOrInfiniteArgumentsGiveNotANumber) {
    for (int slot = 0; slot < 4; ++slot) {
        for (const double value : {kNaN, kInf, -kInf}) {
            double args[4] = {200000.0, 130000.0, kWgs84.a_m, kWgs84.b_m};
            args[slot] = value;
            MagneticElements m{};
            fnMV(args[0], args[1], args[2], args[3], &m.dip_deg, &m.decl_deg, &m.h_nT);
            EXPECT_TRUE(std::isnan(m.dip_deg) && std::isnan(m.decl_deg) && std::isnan(m.h_nT))
                << "argument " << slot << " = " << value;
        }
    }
}

}  // namespace
}  // namespace orvanta::test
