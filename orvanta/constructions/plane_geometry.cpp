#include "constructions/plane_geometry.h"

#include <cmath>

#include "values/angle_constants.h"

namespace orvanta {

TQuadraticRoots SolveQuadratic(double qa, double qb, double qc) {
    TQuadraticRoots roots;
    const double D = qb * qb - 4.0 * qa * qc;
    if (D < 0.0) {
        return roots;
    }
    if (D == 0.0) {
        roots.count = 1;
        roots.t1 = roots.t2 = -qb / (2.0 * qa);
        return roots;
    }
    if (D > 0.0) {
        roots.count = 2;
        roots.t1 = (std::sqrt(D) - qb) / (2.0 * qa);
        roots.t2 = (-qb - std::sqrt(D)) / (2.0 * qa);
    }
    return roots;
}

TPlaneLine LineThroughPoints(TPlanePoint p1, TPlanePoint p2) {
    return {p2.e - p1.e, p1.n - p2.n, (p2.n - p1.n) * p1.e - (p2.e - p1.e) * p1.n};
}

TPlaneLine PerpendicularThrough(TPlanePoint p0, TPlaneLine line) {
    const double slope = line.alpha / line.beta;
    return {-1.0, slope, p0.n - slope * p0.e};
}

TPlaneCuts CutLineWithEllipse(TPlaneLine line, double semiAxisX, double semiAxisY) {
    // The line as n = k*e + m, put into the ellipse's equation for t = e.
    const double k = -line.beta / line.alpha;
    const double m = -line.gamma / line.alpha;
    const double x2 = semiAxisX * semiAxisX;
    const double y2 = semiAxisY * semiAxisY;
    const TQuadraticRoots roots = SolveQuadratic(x2 * k * k + y2, 2.0 * x2 * k * m, x2 * m * m - x2 * y2);
    return {{k * roots.t1 + m, roots.t1}, {k * roots.t2 + m, roots.t2}};
}

TPlanePoint PointAlong(TPlanePoint p0, TPlanePoint p1, double u) {
    const double dn = p1.n - p0.n;
    const double de = p1.e - p0.e;
    const double length = std::sqrt(dn * dn + de * de);
    return {p0.n + u * dn / length, p0.e + u * de / length};
}

TPlanePoint RotatePoint(TPlanePoint p, double angleDeg) {
    const double t = angleDeg * kRadPerDeg;
    return {p.n * std::cos(t) + p.e * std::sin(t), p.e * std::cos(t) - p.n * std::sin(t)};
}

}  // namespace orvanta
