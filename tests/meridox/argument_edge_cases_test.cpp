// What fnLatLon and fnDMPU give for arguments that are not finite and for
// degenerate ellipsoids, as the header documents it.
#include <gtest/gtest.h>
#include <GeographicLib/Geodesic.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "meridox_calls.h"

namespace orvanta::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// What one result must be.
struct Expect {
    enum class Kind { kNotANumber, kExactly, kWithin, kFinite } kind;
    double value = 0.0;
    double tolerance = 0.0;
};

const Expect kNotANumber{Expect::Kind::kNotANumber};
const Expect kFinite{Expect::Kind::kFinite};
Expect exactly(double value) { return {Expect::Kind::kExactly, value}; }
Expect within(double value, double tolerance) { return {Expect::Kind::kWithin, value, tolerance}; }

void check(const Expect& expect, double actual, const std::string& where) {
    switch (expect.kind) {
        case Expect::Kind::kNotANumber: EXPECT_TRUE(std::isnan(actual)) << where << ": " << actual; break;
        case Expect::Kind::kExactly: EXPECT_EQ(actual, expect.value) << where; break;
        case Expect::Kind::kWithin: EXPECT_NEAR(actual, expect.value, expect.tolerance) << where; break;
        case Expect::Kind::kFinite: EXPECT_TRUE(std::isfinite(actual)) << where << ": " << actual; break;
    }
}

struct Case {
    const char* what;
    double args[6];     // the six inputs, in the order of the export
    Expect results[3];  // the three outputs, in order
};

constexpr double kA = 6378137.0;
constexpr double kB = 6356752.314245;

// The direct line of the cases below with finite arguments.
DirectResult base_direct() { return direct(kWgs84, 200000.0, 10000.0, 45.0, 100000.0); }

TEST(ArgumentEdgeCases, DirectProblem) {
    const DirectResult base = base_direct();
    const std::vector<Case> cases = {
        {"zero distance, not-a-number a",
         {200000.0, 10000.0, 45.0, 0.0, kNaN, kB},
         {exactly(200000.0), exactly(10000.0), exactly(0.0)}},
        {"not-a-number distance",
         {200000.0, 10000.0, 45.0, kNaN, kA, kB},
         {exactly(200000.0), exactly(10000.0), exactly(0.0)}},
        {"minus infinite distance",
         {200000.0, 10000.0, 45.0, -kInf, kA, kB},
         {exactly(200000.0), exactly(10000.0), exactly(0.0)}},
        {"infinite distance", {200000.0, 10000.0, 45.0, kInf, kA, kB}, {kNotANumber, kNotANumber, kNotANumber}},
        {"not-a-number latitude", {kNaN, 10000.0, 45.0, 100000.0, kA, kB}, {kNotANumber, kNotANumber, kNotANumber}},
        {"infinite latitude", {kInf, 10000.0, 45.0, 100000.0, kA, kB}, {kNotANumber, kNotANumber, kNotANumber}},
        {"not-a-number azimuth", {200000.0, 10000.0, kNaN, 100000.0, kA, kB}, {kNotANumber, kNotANumber, kNotANumber}},
        {"minus infinite azimuth",
         {200000.0, 10000.0, -kInf, 100000.0, kA, kB},
         {kNotANumber, kNotANumber, kNotANumber}},
        {"not-a-number a", {200000.0, 10000.0, 45.0, 100000.0, kNaN, kB}, {kNotANumber, kNotANumber, kNotANumber}},
        {"infinite a", {200000.0, 10000.0, 45.0, 100000.0, kInf, kB}, {kNotANumber, kNotANumber, kNotANumber}},
        {"not-a-number b", {200000.0, 10000.0, 45.0, 100000.0, kA, kNaN}, {kNotANumber, kNotANumber, kNotANumber}},
        {"infinite b", {200000.0, 10000.0, 45.0, 100000.0, kA, kInf}, {kNotANumber, kNotANumber, within(180.0, 1e-9)}},
        {"not-a-number longitude",
         {200000.0, kNaN, 45.0, 100000.0, kA, kB},
         {exactly(base.lat2_arcsec), kNotANumber, exactly(base.azi2_deg)}},
        {"infinite longitude",
         {200000.0, kInf, 45.0, 100000.0, kA, kB},
         {exactly(base.lat2_arcsec), exactly(kInf), exactly(base.azi2_deg)}},
        {"minus infinite longitude",
         {200000.0, -kInf, 45.0, 100000.0, kA, kB},
         {exactly(base.lat2_arcsec), exactly(-kInf), exactly(base.azi2_deg)}},
        {"zero a", {200000.0, 10000.0, 45.0, 100000.0, 0.0, kB}, {kNotANumber, kNotANumber, kFinite}},
        {"zero b", {200000.0, 10000.0, 45.0, 100000.0, kA, 0.0}, {kNotANumber, kNotANumber, kNotANumber}},
        {"negative a",
         {200000.0, 10000.0, 45.0, 100000.0, -kA, kB},
         {exactly(base.lat2_arcsec), exactly(base.lon2_arcsec), exactly(base.azi2_deg)}},
        // No arc: the start point, moved by the longitude series' periodic
        // term only (here 0.015 arcseconds), and the azimuth turned round.
        {"negative b",
         {200000.0, 10000.0, 45.0, 100000.0, kA, -kB},
         {within(200000.0, 1e-6), within(10000.0, 0.02), within(225.0, 1e-9)}},
    };
    for (const Case& c : cases) {
        DirectResult r{};
        fnLatLon(c.args[0], c.args[1], c.args[2], c.args[3], c.args[4], c.args[5], &r.lat2_arcsec, &r.lon2_arcsec,
                 &r.azi2_deg);
        check(c.results[0], r.lat2_arcsec, std::string(c.what) + ", end latitude");
        check(c.results[1], r.lon2_arcsec, std::string(c.what) + ", end longitude");
        check(c.results[2], r.azi2_deg, std::string(c.what) + ", reverse azimuth");
    }
}

TEST(ArgumentEdgeCases, InverseProblem) {
    const InverseResult base = inverse(kWgs84, 200000.0, 10000.0, 100000.0, 50000.0);
    const std::vector<Case> cases = {
        {"one point, not-a-number a",
         {200000.0, 10000.0, 200000.004, 10000.0, kNaN, kB},
         {exactly(360.0), exactly(360.0), exactly(0.0)}},
        {"one point, infinite b",
         {200000.0, 10000.0, 200000.0, 10000.0, kA, kInf},
         {exactly(360.0), exactly(360.0), exactly(0.0)}},
        {"one point, zero axes",
         {200000.0, 10000.0, 200000.0, 10000.0, 0.0, 0.0},
         {exactly(360.0), exactly(360.0), exactly(0.0)}},
        {"zero a", {200000.0, 10000.0, 100000.0, 50000.0, 0.0, kB}, {kNotANumber, kNotANumber, kNotANumber}},
        {"zero b", {200000.0, 10000.0, 100000.0, 50000.0, kA, 0.0}, {kFinite, kNotANumber, kNotANumber}},
        {"negative a",
         {200000.0, 10000.0, 100000.0, 50000.0, -kA, kB},
         {exactly(base.azi1_deg), exactly(base.azi2_deg), exactly(base.s12_m)}},
        {"negative b",
         {200000.0, 10000.0, 100000.0, 50000.0, kA, -kB},
         {exactly(base.azi1_deg), exactly(base.azi2_deg), exactly(-base.s12_m)}},
    };
    for (const Case& c : cases) {
        InverseResult r{};
        fnDMPU(c.args[0], c.args[1], c.args[2], c.args[3], c.args[4], c.args[5], &r.azi1_deg, &r.azi2_deg, &r.s12_m);
        check(c.results[0], r.azi1_deg, std::string(c.what) + ", forward azimuth");
        check(c.results[1], r.azi2_deg, std::string(c.what) + ", reverse azimuth");
        check(c.results[2], r.s12_m, std::string(c.what) + ", distance");
    }
    // Any other argument not a number or infinite: nothing but not-a-number.
    for (int slot = 0; slot < 6; ++slot) {
        for (const double value : {kNaN, kInf, -kInf}) {
            double args[6] = {200000.0, 10000.0, 100000.0, 50000.0, kA, kB};
            args[slot] = value;
            InverseResult r{};
            fnDMPU(args[0], args[1], args[2], args[3], args[4], args[5], &r.azi1_deg, &r.azi2_deg, &r.s12_m);
            EXPECT_TRUE(std::isnan(r.azi1_deg) && std::isnan(r.azi2_deg) && std::isnan(r.s12_m))
                << "argument " << slot << " = " << value;
        }
    }
}

// a < b is a prolate ellipsoid, a = b a sphere: the same series serve them.
TEST(ArgumentEdgeCases, ProlateEllipsoidAndSphere) {
    const Ellipsoid prolate{"prolate", kB, kA};
    const Ellipsoid sphere{"sphere", kA, kA};
    for (const Ellipsoid& e : {prolate, sphere}) {
        const GeographicLib::Geodesic geod(e.a_m, e.flattening());
        for (const double s_m : {1000e3, 9000e3}) {
            double lat2 = 0.0;
            double lon2 = 0.0;
            geod.Direct(20.0, 10.0, 60.0, s_m, lat2, lon2);
            const DirectResult d = direct(e, 72000.0, 36000.0, 60.0, s_m);
            double miss_m = 0.0;
            geod.Inverse(lat2, lon2, d.lat2_arcsec / kArcsecPerDeg, d.lon2_arcsec / kArcsecPerDeg, miss_m);
            EXPECT_LT(miss_m, 0.013) << e.name << " " << s_m;
            const InverseResult r = inverse(e, 72000.0, 36000.0, lat2 * kArcsecPerDeg, lon2 * kArcsecPerDeg);
            EXPECT_NEAR(r.s12_m, s_m, 0.002) << e.name << " " << s_m;
            EXPECT_NEAR(azimuth_difference_deg(r.azi1_deg, 60.0) * 3600.0, 0.0, 0.002) << e.name << " " << s_m;
        }
    }
}

}  // namespace
}  // namespace orvanta::test
