// Passes of the inverse iteration: one on a meridian, a handful on ordinary
// lines, and a bounded number where it cannot settle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "azimuth_search.h"
#include "inverse_solution.h"
#include "meridox_calls.h"

namespace orvanta::test {
namespace {

using meridox::inverse_solution;
using meridox::InverseSolution;
using meridox::kMaxInversePasses;

TEST(InverseIteration, MeridianLinesSettleAtOnce) {
    for (const double lon : {0.0, 36000.0, -500000.0}) {
        const InverseSolution north = inverse_solution(0.0, lon, 36000.0, lon, kWgs84.a_m, kWgs84.b_m);
        EXPECT_EQ(north.passes, 1);
        EXPECT_TRUE(north.settled);
        // Southward the rounded π (a hair above the true one) leaves a
        // correction of about 1e-15 rad after the first pass: one more.
        const InverseSolution south = inverse_solution(100000.0, lon, -200000.0, lon, kWgs84.a_m, kWgs84.b_m);
        EXPECT_LE(south.passes, 2);
        EXPECT_TRUE(south.settled);
    }
}

// Within the zone round the antipode the line is found by its azimuth after
// the first pass, in a handful of trial lines from the astroid's start.
TEST(InverseIteration, NearTheAntipodeTheAzimuthSearchTakesOverAtOnce) {
    struct Pair {
        double lat1, lon1, lat2, lon2;  // arcseconds
    };
    for (const Pair& p : {Pair{-189879.479, -611074.295, 190656.016, 37163.036}, Pair{0.0, 0.0, 0.0, 648000.0},
                          Pair{0.0, 0.0, 0.0, 646200.0}, Pair{300000.0, 0.0, -300000.0, 648000.0},
                          Pair{36000.0, 0.0, -36720.0, 647000.0}}) {
        const InverseSolution r = inverse_solution(p.lat1, p.lon1, p.lat2, p.lon2, kWgs84.a_m, kWgs84.b_m);
        EXPECT_EQ(r.passes, 1) << p.lat1 << " " << p.lon2;
        EXPECT_GE(r.search_passes, 1) << p.lat1 << " " << p.lon2;
        EXPECT_LE(r.search_passes, 8) << p.lat1 << " " << p.lon2;
    }
}

// Over random pairs within 0.3 degrees of the antipode (a quarter of them
// exact antipodes): how many passes and trial lines they take.
TEST(InverseIteration, NearTheAntipodeFewTrialLines) {
    std::mt19937_64 random(8);
    std::uniform_real_distribution<double> latitude(-89.0, 89.0);
    std::uniform_real_distribution<double> longitude(-180.0, 180.0);
    std::uniform_real_distribution<double> offset(-0.3, 0.3);
    const auto whole_mas = [](double deg) { return std::round(deg * 3600e3) / 1e3; };
    std::vector<int> work;
    int searched = 0;
    for (int i = 0; i < 20000; ++i) {
        const double lat1 = whole_mas(latitude(random));
        const double lon1 = whole_mas(longitude(random));
        const bool exact = i % 4 == 0;
        const double lat2 = -lat1 + (exact ? 0.0 : whole_mas(offset(random)));
        const double lon2 = lon1 + 648000.0 + (exact ? 0.0 : whole_mas(offset(random)));
        const InverseSolution r = inverse_solution(lat1, lon1, lat2, lon2, kWgs84.a_m, kWgs84.b_m);
        ASSERT_LT(r.passes, meridox::kMaxInversePasses) << lat1 << " " << lon1 << " " << lat2 << " " << lon2;
        work.push_back(r.passes + r.search_passes);
        if (r.search_passes > 0) ++searched;
    }
    std::sort(work.begin(), work.end());
    std::printf("near the antipode: %d of %zu searched; passes and trial lines: median %d, 99%% %d, max %d\n", searched,
                work.size(), work[work.size() / 2], work[work.size() * 99 / 100], work.back());
    EXPECT_LE(work[work.size() / 2], 6);
    EXPECT_LE(work.back(), 30);
}

// A degree or two from the antipode plain passes would crawl (tens to
// hundreds of them); the secant steps settle in a few.
TEST(InverseIteration, ADegreeOrTwoFromTheAntipodeItSettlesInAFewPasses) {
    struct Pair {
        double lat1_deg, lon2_deg, lat2_deg;
    };
    for (const Pair& p : {Pair{10.0, 178.0, -12.0}, Pair{30.0, 178.5, -31.5}, Pair{-45.0, 177.0, 46.0},
                          Pair{60.0, 179.0, -62.0}, Pair{0.0, 177.0, 0.5}}) {
        const InverseSolution r = inverse_solution(p.lat1_deg * 3600.0, 0.0, p.lat2_deg * 3600.0, p.lon2_deg * 3600.0,
                                                   kWgs84.a_m, kWgs84.b_m);
        std::printf("%.1f, 0 to %.1f, %.1f: %d passes\n", p.lat1_deg, p.lat2_deg, p.lon2_deg, r.passes);
        EXPECT_TRUE(r.settled) << p.lat1_deg;
        EXPECT_EQ(r.search_passes, 0) << p.lat1_deg;
        EXPECT_LE(r.passes, 10) << p.lat1_deg;
    }
}

// Pass counts over random point pairs, by the longitude span of the pair.
TEST(InverseIteration, OrdinaryLinesSettleInAFewPasses) {
    std::mt19937_64 random(20051);
    std::uniform_real_distribution<double> latitude(-89.0, 89.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double span_limits_deg[] = {1.0, 10.0, 90.0, 150.0, 175.0};
    std::printf("inverse iteration passes (WGS 84, 20000 random pairs per span)\n");
    std::printf("  longitude span     mean   max\n");
    double lower = 0.0;
    for (const double upper : span_limits_deg) {
        int max_passes = 0;
        long total = 0;
        const int pairs = 20000;
        for (int i = 0; i < pairs; ++i) {
            const double span = lower + (upper - lower) * unit(random);
            const InverseSolution r = inverse_solution(latitude(random) * 3600.0, 0.0, latitude(random) * 3600.0,
                                                       span * 3600.0, kWgs84.a_m, kWgs84.b_m);
            max_passes = std::max(max_passes, r.passes);
            ASSERT_EQ(r.search_passes, 0) << "span " << span;
            total += r.passes;
        }
        std::printf("  %5.0f .. %3.0f deg  %5.2f  %4d\n", lower, upper, double(total) / pairs, max_passes);
        EXPECT_LE(max_passes, upper <= 150.0 ? 5 : 7) << "span up to " << upper;
        lower = upper;
    }
}

}  // namespace
}  // namespace orvanta::test
