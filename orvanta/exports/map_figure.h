#pragma once

#include <optional>
#include <string>
#include <vector>

#include "constructions/ellipse_boundary.h"
#include "constructions/plane_mapping.h"
#include "values/ellipsoid.h"

// What a map export writes: the boundary of a circle or an ellipse as the
// arcs of the results log, or a crossing of two courses, with the points a
// navigator wants named on the map. All points are in signed arcseconds of
// the ellipsoid the figure was computed on.
namespace orvanta {

// The geodetic datum of a figure's coordinates.
enum class TDatum {
    Wgs84,  // computed on the WGS 84 ellipsoid
    Sk42,   // computed on the Krasovsky ellipsoid: СК-42 (Pulkovo 1942) coordinates
};

// The datum of a chosen ellipsoid: Krasovsky means СК-42.
constexpr TDatum DatumOf(TEllipsoidChoice choice) {
    return choice == TEllipsoidChoice::Krasovsky ? TDatum::Sk42 : TDatum::Wgs84;
}

// The datum of the ellipsoid with semi-major axis a_m (metres), for figures
// given by their axes alone: the Krasovsky axis means СК-42, any other WGS 84.
TDatum DatumOfEllipsoid(double a_m);

// One arc of a boundary: from `start` round `centre` to `end`.
struct TBoundaryArc {
    TArcsecPoint centre;
    TArcsecPoint start;
    TArcsecPoint end;
    bool clockwise = true;  // the way the boundary runs round the centre, seen on the map
};

// A point shown on the map with its name.
struct TNamedPoint {
    std::string name;  // for the operator (UTF-8), e.g. "Центр"
    std::string code;  // short stable key, e.g. "centre", "JNW"
    TArcsecPoint at;
};

struct TMapFigure {
    std::string title;  // for the operator (UTF-8), e.g. "Граница-круг (две дуги)"
    TDatum datum = TDatum::Wgs84;
    double a_m = 0.0;  // semi-axes of the ellipsoid the figure was computed on (metres)
    double b_m = 0.0;
    TArcsecPoint centre;                   // where the transformation to WGS 84 is chosen
    std::optional<double> circleRadius_m;  // set when the boundary is one whole circle round `centre`
    std::vector<TBoundaryArc> arcs;        // the closed boundary, in the order of the log; empty for a crossing
    std::vector<TNamedPoint> points;
};

// The circle boundary of radius_m (metres) round `centre` (arcseconds) on the
// ellipsoid a_m, b_m: two arcs cut at the points due east and due west, as
// the log writes them (east point round the centre to the west point and back).
TMapFigure CircleFigure(double a_m, double b_m, TArcsecPoint centre, double radius_m);
// The same boundary through its east and west points as already computed.
TMapFigure CircleFigure(double a_m, double b_m, TArcsecPoint centre, double radius_m, TArcsecPoint east,
                        TArcsecPoint west);

// The four-arc ellipse boundary of a record filled by BuildEllipseBoundary.
TMapFigure EllipseFigure(const TEllipseBoundary& boundary);

// The crossing of the courses from point1 and point2 (arcseconds) on the
// ellipsoid a_m, b_m.
TMapFigure CrossingFigure(double a_m, double b_m, TArcsecPoint point1, TArcsecPoint point2, TArcsecPoint crossing);

}  // namespace orvanta
