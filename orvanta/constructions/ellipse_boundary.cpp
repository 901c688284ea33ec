#include "constructions/ellipse_boundary.h"

#include <algorithm>
#include <cmath>

namespace orvanta {

namespace {

// Which of the bisector's two cuts is the junction: the one on the side of
// the axis end A, west or east of the midpoint.
enum class TJunctionRule { West, East };

// What one quadrant of the construction yields.
struct TQuadrant {
    TPlanePoint junction;
    TPlanePoint centreOnN;  // where the bisector cuts the n axis
    TPlanePoint centreOnE;  // where the bisector cuts the e axis
};

// The quadrant between the axis end C on n and the axis end A on e;
// d = X - Y is the signed difference of the semi-axes.
TQuadrant BuildQuadrant(TPlanePoint C, TPlanePoint A, double d, double X, double Y, TJunctionRule rule) {
    const TPlanePoint E = PointAlong(C, A, d);
    const double distanceEA = std::sqrt((A.n - E.n) * (A.n - E.n) + (A.e - E.e) * (A.e - E.e));
    const TPlanePoint M = PointAlong(E, A, distanceEA / 2.0);
    const TPlaneLine bisector = PerpendicularThrough(M, LineThroughPoints(C, A));
    const TPlaneCuts cuts = CutLineWithEllipse(bisector, X, Y);

    TQuadrant quadrant;
    if (rule == TJunctionRule::West) {
        quadrant.junction = cuts.p1.e > M.e ? cuts.p2 : cuts.p1;
    } else {
        quadrant.junction = cuts.p1.e >= M.e ? cuts.p1 : cuts.p2;
    }
    quadrant.centreOnN = {-bisector.gamma / bisector.alpha, 0.0};
    quadrant.centreOnE = {0.0, -bisector.gamma / bisector.beta};
    return quadrant;
}

}  // namespace

TEllipseFigure BuildEllipseFigure(double semiAxisX, double semiAxisY) {
    const double X = semiAxisX;
    const double Y = semiAxisY;
    const double d = X - Y;
    const TPlanePoint north{Y, 0.0};
    const TPlanePoint south{-Y, 0.0};
    const TPlanePoint east{0.0, X};
    const TPlanePoint west{0.0, -X};

    TEllipseFigure figure;
    const TQuadrant nw = BuildQuadrant(north, west, d, X, Y, TJunctionRule::West);
    figure.JNW = nw.junction;
    figure.CN = nw.centreOnN;
    figure.CW = nw.centreOnE;
    figure.JNE = BuildQuadrant(north, east, d, X, Y, TJunctionRule::East).junction;
    const TQuadrant se = BuildQuadrant(south, east, d, X, Y, TJunctionRule::East);
    figure.JSE = se.junction;
    figure.CS = se.centreOnN;
    figure.CE = se.centreOnE;
    figure.JSW = BuildQuadrant(south, west, d, X, Y, TJunctionRule::West).junction;
    return figure;
}

double LargestArcCentreDistance_m(double centreLatDeg) {
    constexpr double kMaxDistance_m = 1.0e6;
    constexpr double kMetresPerDegreeOfLatitude = 111000.0;  // a little short of the meridian's, to be safe
    const double toPole_m = (90.0 - std::abs(centreLatDeg)) * kMetresPerDegreeOfLatitude;
    return std::min(kMaxDistance_m, toPole_m / 2.0);
}

double FarthestArcCentre_m(const TEllipseFigure& figure) {
    return std::max({std::hypot(figure.CN.n, figure.CN.e), std::hypot(figure.CS.n, figure.CS.e),
                     std::hypot(figure.CE.n, figure.CE.e), std::hypot(figure.CW.n, figure.CW.e)});
}

double LargestSemiAxisRatio(double longSemiAxis_m, double maxDistance_m) {
    const auto carries = [&](double ratio) {
        return FarthestArcCentre_m(BuildEllipseFigure(longSemiAxis_m, longSemiAxis_m / ratio)) <= maxDistance_m;
    };
    if (!carries(1.0)) return 1.0;
    double low = 1.0;
    double high = 2.0;
    while (carries(high) && high < 1e9) {
        low = high;
        high *= 2.0;
    }
    for (int step = 0; step < 60; ++step) {
        const double middle = (low + high) / 2.0;
        (carries(middle) ? low : high) = middle;
    }
    return low;
}

void BuildEllipseBoundary(TEllipseBoundary& boundary) {
    const TPlaneFrame frame = MakePlaneFrame(boundary.a, boundary.b, boundary.centreLatDeg * 3600.0,
                                             boundary.centreLonDeg * 3600.0, boundary.X);
    const TEllipseFigure figure = BuildEllipseFigure(boundary.X, boundary.Y);
    const auto place = [&](TPlanePoint p) {
        const TPlanePoint turned = RotatePoint(p, boundary.angle);
        return PlaneToLatLon(frame, turned.n, turned.e);
    };
    boundary.JSW = place(figure.JSW);
    boundary.JNW = place(figure.JNW);
    boundary.JNE = place(figure.JNE);
    boundary.JSE = place(figure.JSE);
    boundary.CW = place(figure.CW);
    boundary.CN = place(figure.CN);
    boundary.CE = place(figure.CE);
    boundary.CS = place(figure.CS);
}

}  // namespace orvanta
