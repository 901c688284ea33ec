// Passes of the inverse iteration: one on a meridian, a handful on ordinary
// lines, and a bounded number where it cannot settle.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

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

TEST(InverseIteration, AntipodalPointsStopAtTheBound) {
    // Where the correction swings without ever repeating exactly, the loop
    // runs to its bound.
    const InverseSolution bound =
        inverse_solution(-189879.479, -611074.295, 190656.016, 37163.036, kWgs84.a_m, kWgs84.b_m);
    EXPECT_EQ(bound.passes, kMaxInversePasses);
    EXPECT_FALSE(bound.settled);
    EXPECT_FALSE(bound.swinging);
    // Mostly it swings between two values that repeat exactly: the loop
    // ends as soon as the correction is back at its value of two passes
    // before, with the answer that the bound would give.
    const InverseSolution r = inverse_solution(0.0, 0.0, 0.0, 648000.0, kWgs84.a_m, kWgs84.b_m);
    EXPECT_FALSE(r.settled);
    EXPECT_TRUE(r.swinging);
    EXPECT_LT(r.passes, 50);
    const InverseSolution nearly = inverse_solution(0.0, 0.0, 0.0, 646200.0, kWgs84.a_m, kWgs84.b_m);
    EXPECT_FALSE(nearly.settled);
    // The azimuth search that takes over halves [0, π] down to the spacing
    // of doubles: about 53 halvings, never more than its own bound.
    for (const InverseSolution& s : {bound, r, nearly}) {
        EXPECT_GT(s.search_passes, 40);
        EXPECT_LE(s.search_passes, meridox::kMaxSearchPasses);
    }
}

TEST(InverseIteration, ALineSettledShortOfPoint2IsSearchedFor) {
    // Exact antipodes off the equator: the triangle on the auxiliary sphere
    // is degenerate and the iteration settles within a few passes on a line
    // some tens of kilometres short; the search replaces it.
    const InverseSolution r = inverse_solution(300000.0, 0.0, -300000.0, 648000.0, kWgs84.a_m, kWgs84.b_m);
    EXPECT_TRUE(r.settled);
    EXPECT_LT(r.passes, 10);
    EXPECT_GT(r.search_passes, 0);
}

TEST(InverseIteration, NearTheAntipodeItSettlesSlowly) {
    struct Pair {
        double lat1_deg, lon2_deg, lat2_deg;
    };
    for (const Pair& p : {Pair{10.0, 178.0, -12.0}, Pair{60.0, 179.9, -59.7}, Pair{30.0, 179.6, -30.5}}) {
        const InverseSolution r = inverse_solution(p.lat1_deg * 3600.0, 0.0, p.lat2_deg * 3600.0, p.lon2_deg * 3600.0,
                                                   kWgs84.a_m, kWgs84.b_m);
        std::printf("%.1f, 0 to %.1f, %.1f: %d passes\n", p.lat1_deg, p.lat2_deg, p.lon2_deg, r.passes);
        EXPECT_TRUE(r.settled);
        EXPECT_GT(r.passes, 7);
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
        if (upper <= 150.0) {
            EXPECT_LE(max_passes, 12) << "span up to " << upper;
        }
        lower = upper;
    }
}

}  // namespace
}  // namespace orvanta::test
