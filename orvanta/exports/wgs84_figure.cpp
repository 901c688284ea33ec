#include "exports/wgs84_figure.h"

#include <cmath>

#include "exports/arc_densify.h"
#include "exports/ring_cut.h"

namespace orvanta {

namespace {

constexpr double kArcsecPerDeg = 3600.0;

TLatLonDeg Degrees(TArcsecPoint p) { return {p.lat / kArcsecPerDeg, p.lon / kArcsecPerDeg}; }

// Every point of the figure in one list, in a fixed order, so that one
// datum shift moves them all: the centre first (it chooses the
// transformation), then the named points, the arcs' centres and ends, and
// the boundary's vertices.
std::vector<TLatLonDeg> AllPoints(const TMapFigure& figure, const std::vector<TArcsecPoint>& ring) {
    std::vector<TLatLonDeg> all{Degrees(figure.centre)};
    for (const TNamedPoint& p : figure.points) all.push_back(Degrees(p.at));
    for (const TBoundaryArc& arc : figure.arcs) {
        all.push_back(Degrees(arc.centre));
        all.push_back(Degrees(arc.start));
        all.push_back(Degrees(arc.end));
    }
    for (const TArcsecPoint& p : ring) all.push_back(Degrees(p));
    return all;
}

bool AllFinite(const std::vector<TLatLonDeg>& points) {
    for (const TLatLonDeg& p : points) {
        if (!std::isfinite(p.lat) || !std::isfinite(p.lon)) return false;
    }
    return true;
}

TLatLonDeg Normal(TLatLonDeg p) { return {p.lat, NormalLongitude(p.lon)}; }

// Longitudes of the ring made continuous again after the shift, which may
// have brought some of them back into -180..180.
void UnwrapLongitudes(std::vector<TLatLonDeg>& ring) {
    for (std::size_t k = 1; k < ring.size(); ++k) {
        ring[k].lon -= 360.0 * std::round((ring[k].lon - ring[k - 1].lon) / 360.0);
    }
}

}  // namespace

bool MakeWgs84Figure(const TMapFigure& figure, double maxDeviation_m, TWgs84Figure& result, TExportError& error,
                     TFigureUse use) {
    std::vector<TArcsecPoint> ring;
    if (!DensifyBoundary(figure, maxDeviation_m, ring, error)) return false;
    std::vector<TLatLonDeg> all = AllPoints(figure, ring);
    if (!AllFinite(all)) {
        error = {"У фигуры нет точек для карты: проверьте исходные данные",
                 "the figure has no finite points to export: check the inputs"};
        return false;
    }

    TWgs84Figure made;
    made.title = figure.title;
    made.sourceDatum = figure.datum;
    made.circleRadius_m = figure.circleRadius_m;
    made.maxChordDeviation_m = maxDeviation_m;
    if (figure.datum == TDatum::Sk42) {
        TDatumShiftNote note;
        if (!ShiftSk42ToWgs84(all, note, error)) return false;
        made.shift = note;
    }

    auto next = all.cbegin();
    made.centre = Normal(*next++);
    for (const TNamedPoint& p : figure.points) made.points.push_back({p.name, p.code, Normal(*next++)});
    for (const TBoundaryArc& arc : figure.arcs) {
        TWgs84Arc shifted;
        shifted.centre = Normal(*next++);
        shifted.start = Normal(*next++);
        shifted.end = Normal(*next++);
        shifted.clockwise = arc.clockwise;
        made.arcs.push_back(shifted);
    }
    std::vector<TLatLonDeg> shiftedRing(next, all.cend());
    UnwrapLongitudes(shiftedRing);
    made.enclosesPole = RingEnclosesPole(shiftedRing);
    if (made.enclosesPole && use == TFigureUse::Polygons) {
        error = {"Граница охватывает полюс: её нельзя записать многоугольником карты",
                 "the boundary goes round a pole: no map polygon can hold it"};
        return false;
    }
    if (!made.enclosesPole) made.polygons = CutAtAntimeridian(std::move(shiftedRing));
    result = std::move(made);
    return true;
}

}  // namespace orvanta
