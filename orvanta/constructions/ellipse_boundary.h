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

// Fills the sixteen result fields of `boundary` from its seven inputs: the
// figure is built in the plane around the centre, turned by the angle and
// mapped to latitude and longitude.
void BuildEllipseBoundary(TEllipseBoundary& boundary);

}  // namespace orvanta
