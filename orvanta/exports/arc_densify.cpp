#include "exports/arc_densify.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <meridox/meridox.h>

namespace orvanta {

namespace {

constexpr double kArcsecPerTurn = 1296000.0;
constexpr double kRadPerDeg = std::numbers::pi / 180.0;

// The first guess of the vertex spacing aims at this share of the allowed
// deviation; the check of every edge then halves the spacing as needed.
constexpr double kFirstGuessShare = 0.5;
// How often the spacing of one arc may be halved before the arc is refused.
constexpr int kMaxHalvings = 10;
// At least this many edges per quarter turn, so that a small arc still
// keeps its shape.
constexpr double kMinEdgesPerQuarterTurn = 2.0;

// Azimuth (degrees) and distance (metres) of `to` seen from `from`.
struct TBearing {
    double azimuthDeg = 0.0;
    double distance_m = 0.0;
};

TBearing BearingOf(const TMapFigure& figure, TArcsecPoint from, TArcsecPoint to) {
    TBearing bearing;
    double reverseDeg = 0.0;
    fnDMPU(from.lat, from.lon, to.lat, to.lon, figure.a_m, figure.b_m, &bearing.azimuthDeg, &reverseDeg,
           &bearing.distance_m);
    return bearing;
}

TArcsecPoint PointAt(const TMapFigure& figure, TArcsecPoint from, double azimuthDeg, double distance_m) {
    TArcsecPoint end;
    double reverseDeg = 0.0;
    fnLatLon(from.lat, from.lon, azimuthDeg, distance_m, figure.a_m, figure.b_m, &end.lat, &end.lon, &reverseDeg);
    return end;
}

// `lonSec` moved by whole turns to within half a turn of `nearSec` (arcseconds).
double LongitudeNear(double lonSec, double nearSec) {
    return lonSec - kArcsecPerTurn * std::round((lonSec - nearSec) / kArcsecPerTurn);
}

// One arc, measured from its centre.
struct TArcSweep {
    double startAzimuthDeg = 0.0;
    double sweepDeg = 0.0;  // signed: positive clockwise
    double startRadius_m = 0.0;
    double endRadius_m = 0.0;

    double AzimuthAt(double t) const { return startAzimuthDeg + t * sweepDeg; }
    double RadiusAt(double t) const { return startRadius_m + t * (endRadius_m - startRadius_m); }
};

TArcSweep SweepOf(const TMapFigure& figure, const TBoundaryArc& arc) {
    const TBearing start = BearingOf(figure, arc.centre, arc.start);
    const TBearing end = BearingOf(figure, arc.centre, arc.end);
    TArcSweep sweep;
    sweep.startAzimuthDeg = start.azimuthDeg;
    sweep.startRadius_m = start.distance_m;
    sweep.endRadius_m = end.distance_m;
    const double clockwiseDeg = std::fmod(std::fmod(end.azimuthDeg - start.azimuthDeg, 360.0) + 360.0, 360.0);
    // An arc whose ends coincide goes once round.
    if (arc.clockwise) {
        sweep.sweepDeg = clockwiseDeg == 0.0 ? 360.0 : clockwiseDeg;
    } else {
        sweep.sweepDeg = clockwiseDeg == 0.0 ? -360.0 : clockwiseDeg - 360.0;
    }
    return sweep;
}

// Number of edges whose sagitta on a circle of the arc's larger radius
// stays within the first guess's share of maxDeviation_m.
int FirstGuessEdges(const TArcSweep& sweep, double maxDeviation_m) {
    const double radius_m = std::max(sweep.startRadius_m, sweep.endRadius_m);
    const double target_m = kFirstGuessShare * maxDeviation_m;
    const double sweepRad = std::abs(sweep.sweepDeg) * kRadPerDeg;
    double edges = kMinEdgesPerQuarterTurn * std::abs(sweep.sweepDeg) / 90.0;
    if (radius_m > target_m) {
        const double stepRad = 2.0 * std::acos(1.0 - target_m / radius_m);
        edges = std::max(edges, sweepRad / stepRad);
    }
    return std::max(1, static_cast<int>(std::ceil(edges)));
}

// The arc's vertices from its start up to, not including, its end.
std::vector<TArcsecPoint> ArcVertices(const TMapFigure& figure, const TBoundaryArc& arc, const TArcSweep& sweep,
                                      int edges) {
    std::vector<TArcsecPoint> vertices;
    vertices.reserve(static_cast<std::size_t>(edges));
    vertices.push_back(arc.start);
    for (int k = 1; k < edges; ++k) {
        const double t = static_cast<double>(k) / edges;
        TArcsecPoint p = PointAt(figure, arc.centre, sweep.AzimuthAt(t), sweep.RadiusAt(t));
        p.lon = LongitudeNear(p.lon, vertices.back().lon);
        vertices.push_back(p);
    }
    return vertices;
}

// Largest distance (metres) of an edge's middle from the arc, over all edges;
// `end` closes the last edge.
double WorstEdgeDeviation(const TMapFigure& figure, const TBoundaryArc& arc, const TArcSweep& sweep,
                          const std::vector<TArcsecPoint>& vertices, TArcsecPoint end) {
    double worst_m = 0.0;
    const int edges = static_cast<int>(vertices.size());
    for (int k = 0; k < edges; ++k) {
        const TArcsecPoint from = vertices[static_cast<std::size_t>(k)];
        TArcsecPoint to = k + 1 < edges ? vertices[static_cast<std::size_t>(k + 1)] : end;
        to.lon = LongitudeNear(to.lon, from.lon);
        const TArcsecPoint middle{(from.lat + to.lat) / 2.0, (from.lon + to.lon) / 2.0};
        const double radius_m = sweep.RadiusAt((k + 0.5) / edges);
        const double deviation_m = std::abs(BearingOf(figure, arc.centre, middle).distance_m - radius_m);
        if (!std::isfinite(deviation_m)) return deviation_m;
        worst_m = std::max(worst_m, deviation_m);
    }
    return worst_m;
}

}  // namespace

bool DensifyBoundary(const TMapFigure& figure, double maxDeviation_m, std::vector<TArcsecPoint>& ring,
                     TExportError& error) {
    ring.clear();
    for (const TBoundaryArc& arc : figure.arcs) {
        const TArcSweep sweep = SweepOf(figure, arc);
        int edges = FirstGuessEdges(sweep, maxDeviation_m);
        std::vector<TArcsecPoint> vertices = ArcVertices(figure, arc, sweep, edges);
        int halvings = 0;
        double worst_m = WorstEdgeDeviation(figure, arc, sweep, vertices, arc.end);
        while (!(worst_m <= maxDeviation_m) && halvings < kMaxHalvings) {
            edges *= 2;
            ++halvings;
            vertices = ArcVertices(figure, arc, sweep, edges);
            worst_m = WorstEdgeDeviation(figure, arc, sweep, vertices, arc.end);
        }
        if (!(worst_m <= maxDeviation_m)) {
            const std::string metres = std::to_string(static_cast<int>(std::lround(maxDeviation_m)));
            error = {"Дугу границы не удалось описать многоугольником с точностью " + metres + " м",
                     "a boundary arc cannot be drawn as a polygon to within " + metres + " m"};
            return false;
        }
        for (TArcsecPoint p : vertices) {
            if (!ring.empty()) p.lon = LongitudeNear(p.lon, ring.back().lon);
            ring.push_back(p);
        }
    }
    if (!ring.empty()) {
        TArcsecPoint last = ring.front();
        last.lon = LongitudeNear(last.lon, ring.back().lon);
        ring.push_back(last);
    }
    return true;
}

}  // namespace orvanta
