#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "routes/route_files.h"
#include "routes/route_format_io.h"
#include "values/text_utf8.h"

// Invariants of a route reader's answer, shared by the five route fuzz
// targets; a broken invariant aborts, which libFuzzer reports with the
// input.
namespace orvanta::routes::fuzz {

inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken invariant: %s\n", what);
    std::abort();
}

inline double LonApart(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 1296000.0);
    return std::fmin(d, 1296000.0 - d);
}

// Either a route of sound waypoints and no message, or no route and a
// message naming the file; a route read from a format we write is written
// and read back to the same places.
inline void CheckRouteReading(std::string_view bytes, TRouteFormat format) {
    const TRouteReading reading = ReadRouteText(bytes, format, "fuzz", TRouteFrame::Wgs84);
    if (!reading.route) {
        Require(reading.error.russian.rfind("Файл маршрута «fuzz»", 0) == 0, "the message names the file");
        Require(reading.error.english.rfind("route file 'fuzz'", 0) == 0, "the English message names the file");
        Require(reading.error.line >= 0, "a line from 1, or none");
        return;
    }
    Require(reading.error.russian.empty(), "a route comes without a message");
    const TRoute& route = *reading.route;
    Require(!route.points.empty() && route.points.size() <= kMaxWaypoints, "1 .. 1000 waypoints");
    for (const TWaypoint& p : route.points) {
        Require(std::fabs(p.latArcsec) <= 324000.0, "latitude in range");
        Require(std::fabs(p.lonArcsec) <= 648000.0, "longitude in range");
        Require(!detail::NameFault(p.name), "a sound name");
    }
    if (!RouteFormatWritable(format)) return;
    TRouteWriteOptions options;
    options.date = fieldmodels::TCalendarDate{2026, 7, 2};
    const TRouteWriting writing = WriteRouteText(route, format, TRouteFrame::Wgs84, options, "fuzz");
    if (!writing.text) {
        Require(format == TRouteFormat::Fpl && route.points.size() > 300, "only a long FPL route is not written");
        return;
    }
    const TRouteReading again = ReadRouteText(*writing.text, format, "fuzz", TRouteFrame::Wgs84);
    Require(again.route.has_value(), "a written route reads back");
    Require(again.route->points.size() == route.points.size(), "as many waypoints back");
    for (std::size_t k = 0; k < route.points.size(); ++k) {
        const TWaypoint& p = route.points[k];
        const TWaypoint& q = again.route->points[k];
        Require(std::fabs(p.latArcsec - q.latArcsec) <= 0.0036, "the latitude back within 1e-6 deg");
        Require(std::fabs(p.latArcsec) == 324000.0 || LonApart(p.lonArcsec, q.lonArcsec) <= 0.0036,
                "the longitude back within 1e-6 deg");
    }
}

}  // namespace orvanta::routes::fuzz
