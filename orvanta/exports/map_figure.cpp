#include "exports/map_figure.h"

#include <meridox/meridox.h>

namespace orvanta {

namespace {

constexpr double kArcsecPerDeg = 3600.0;

// The end of the geodesic of length distance_m (metres) from `from` at the
// true azimuth azimuthDeg (degrees).
TArcsecPoint PointAt(double a_m, double b_m, TArcsecPoint from, double azimuthDeg, double distance_m) {
    TArcsecPoint end;
    double reverseDeg = 0.0;
    fnLatLon(from.lat, from.lon, azimuthDeg, distance_m, a_m, b_m, &end.lat, &end.lon, &reverseDeg);
    return end;
}

// A figure with its title, ellipsoid (and so datum) and centre; the
// caller adds its arcs and points.
TMapFigure FigureOn(const char* title, double a_m, double b_m, TArcsecPoint centre) {
    TMapFigure figure;
    figure.title = title;
    figure.datum = DatumOfEllipsoid(a_m);
    figure.a_m = a_m;
    figure.b_m = b_m;
    figure.centre = centre;
    return figure;
}

}  // namespace

TDatum DatumOfEllipsoid(double a_m) {
    return a_m == kKrasovskyEllipsoid.a_m ? DatumOf(TEllipsoidChoice::Krasovsky) : DatumOf(TEllipsoidChoice::Wgs84);
}

TMapFigure CircleFigure(double a_m, double b_m, TArcsecPoint centre, double radius_m) {
    return CircleFigure(a_m, b_m, centre, radius_m, PointAt(a_m, b_m, centre, 90.0, radius_m),
                        PointAt(a_m, b_m, centre, 270.0, radius_m));
}

TMapFigure CircleFigure(double a_m, double b_m, TArcsecPoint centre, double radius_m, TArcsecPoint east,
                        TArcsecPoint west) {
    TMapFigure figure = FigureOn("Граница-круг (две дуги)", a_m, b_m, centre);
    figure.circleRadius_m = radius_m;
    // East round the south to west, then west round the north back to east.
    figure.arcs = {{centre, east, west, true}, {centre, west, east, true}};
    figure.points = {{"Центр", "centre", centre}, {"Восточная точка", "E", east}, {"Западная точка", "W", west}};
    return figure;
}

TMapFigure EllipseFigure(const TEllipseBoundary& boundary) {
    const TArcsecPoint centre{boundary.centreLatDeg * kArcsecPerDeg, boundary.centreLonDeg * kArcsecPerDeg};
    TMapFigure figure = FigureOn("Граница-эллипс (четыре дуги)", boundary.a, boundary.b, centre);
    // The log's order: north-west junction round the west end to the
    // south-west one, round the south end, the east end and the north end
    // back. On the map that is counter-clockwise, whatever turn word the log
    // writes after each arc.
    figure.arcs = {{boundary.CW, boundary.JNW, boundary.JSW, false},
                   {boundary.CS, boundary.JSW, boundary.JSE, false},
                   {boundary.CE, boundary.JSE, boundary.JNE, false},
                   {boundary.CN, boundary.JNE, boundary.JNW, false}};
    figure.points = {{"Центр", "centre", centre},
                     {"Сопряжение СЗ", "JNW", boundary.JNW},
                     {"Сопряжение ЮЗ", "JSW", boundary.JSW},
                     {"Сопряжение ЮВ", "JSE", boundary.JSE},
                     {"Сопряжение СВ", "JNE", boundary.JNE},
                     {"Центр дуги З", "CW", boundary.CW},
                     {"Центр дуги Ю", "CS", boundary.CS},
                     {"Центр дуги В", "CE", boundary.CE},
                     {"Центр дуги С", "CN", boundary.CN}};
    return figure;
}

TMapFigure CrossingFigure(double a_m, double b_m, TArcsecPoint point1, TArcsecPoint point2, TArcsecPoint crossing) {
    TMapFigure figure = FigureOn("Точка пересечения двух курсов", a_m, b_m, crossing);
    figure.points = {
        {"Точка пересечения", "crossing", crossing}, {"Точка 1", "point1", point1}, {"Точка 2", "point2", point2}};
    return figure;
}

}  // namespace orvanta
