#pragma once

#include "constructions/plane_geometry.h"
#include "constructions/plane_mapping.h"

namespace orvanta {

// The ellipse of the boundary task: its inputs and the eight points of its
// four-arc approximation. The compass names tell each point's place before
// the figure is turned.
struct TEllipseBoundary {
    double a = 0.0;             // semi-major axis of the ellipsoid (metres)
    double b = 0.0;             // semi-minor axis of the ellipsoid (metres)
    double angle = 0.0;         // turning angle (degrees, counter-clockwise on the map)
    double centreLatDeg = 0.0;  // centre latitude (degrees, north positive)
    double centreLonDeg = 0.0;  // centre longitude (degrees, east positive)
    double X = 0.0;             // east-west semi-axis (metres)
    double Y = 0.0;             // north-south semi-axis (metres)
    TArcsecPoint JSW;           // junction south-west (arcseconds)
    TArcsecPoint JNW;           // junction north-west
    TArcsecPoint JNE;           // junction north-east
    TArcsecPoint JSE;           // junction south-east
    TArcsecPoint CW;            // centre of the west arc
    TArcsecPoint CN;            // centre of the north arc
    TArcsecPoint CE;            // centre of the east arc
    TArcsecPoint CS;            // centre of the south arc
};

// The eight points of the four-centre construction in the plane, before turning.
struct TEllipseFigure {
    TPlanePoint JSW, JNW, JNE, JSE;
    TPlanePoint CW, CN, CE, CS;
};

// The four-centre construction of the ellipse n^2/Y^2 + e^2/X^2 = 1
// (semi-axes in metres, both greater than 0): each arc's centre lies on an
// axis, and adjacent arcs meet where the construction's bisector cuts the ellipse.
TEllipseFigure BuildEllipseFigure(double semiAxisX, double semiAxisY);

// How far from the figure's centre an arc centre may lie (metres) for a
// figure centred at latitude centreLatDeg: 1000 km, and no more than half the
// way to the nearer pole. Within it the arcs mapped onto the ellipsoid keep
// both ends of each arc at one distance from its centre within 10 m
// (measured with GeographicLib for long semi-axes of 1 to 400 km and centres
// up to 88 degrees from the equator). Beyond it the arcs soon part by
// kilometres: the far centres of a thin ellipse land on the other side of
// the globe.
double LargestArcCentreDistance_m(double centreLatDeg);

// Distance of the farthest arc centre from the figure's centre (metres).
double FarthestArcCentre_m(const TEllipseFigure& figure);

// The largest ratio of the long to the short semi-axis whose construction
// keeps its arc centres within maxDistance_m of the centre, for a long
// semi-axis of longSemiAxis_m (metres); about maxDistance_m / longSemiAxis_m.
double LargestSemiAxisRatio(double longSemiAxis_m, double maxDistance_m);

// Fills the sixteen result fields of `boundary` from its seven inputs: the
// figure is built in the plane around the centre, turned by the angle and
// mapped to latitude and longitude.
void BuildEllipseBoundary(TEllipseBoundary& boundary);

}  // namespace orvanta
