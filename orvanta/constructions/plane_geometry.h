#pragma once

namespace orvanta {

// A point of the construction plane: n metres north and e metres east of the origin.
struct TPlanePoint {
    double n = 0.0;
    double e = 0.0;
};

// A straight line of the plane, alpha*n + beta*e + gamma = 0.
struct TPlaneLine {
    double alpha = 0.0;
    double beta = 0.0;
    double gamma = 0.0;
};

// Real roots of qa*t^2 + qb*t + qc = 0: count 0 (roots left 0), 1 (t1 = t2) or 2.
struct TQuadraticRoots {
    int count = 0;
    double t1 = 0.0;
    double t2 = 0.0;
};

TQuadraticRoots SolveQuadratic(double qa, double qb, double qc);

// The line through two points.
TPlaneLine LineThroughPoints(TPlanePoint p1, TPlanePoint p2);

// The line through p0 perpendicular to `line` (line.beta must not be 0).
TPlaneLine PerpendicularThrough(TPlanePoint p0, TPlaneLine line);

// The two cuts of a line (line.alpha must not be 0) with the ellipse
// n^2/Y^2 + e^2/X^2 = 1; semiAxisX along e, semiAxisY along n (metres).
// A line that misses the ellipse gives two points on the line at e = 0.
struct TPlaneCuts {
    TPlanePoint p1;
    TPlanePoint p2;
};
TPlaneCuts CutLineWithEllipse(TPlaneLine line, double semiAxisX, double semiAxisY);

// The point at signed distance u (metres) from p0 on the line toward p1.
TPlanePoint PointAlong(TPlanePoint p0, TPlanePoint p1, double u);

// The point turned by angleDeg (degrees): on the map counter-clockwise, so
// that the plane's north axis ends at azimuth 360 - angleDeg.
TPlanePoint RotatePoint(TPlanePoint p, double angleDeg);

}  // namespace orvanta
