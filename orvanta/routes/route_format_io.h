#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "routes/route_files.h"

// The reader and writer of each route format, on routes in WGS 84, and the
// pieces they share. route_files.cpp chooses among them and moves СК-42
// routes on the way.
namespace orvanta::routes::detail {

// «Файл маршрута «name», строка N: what» and its English twin (without the
// line when it is 0).
TRouteFileError FileError(const std::string& fileName, int line, std::string_view russian, std::string_view english);

// A reading that found no route, for the reason given.
TRouteReading NoRoute(TRouteFileError error);

// The text of a text file as UTF-8: a UTF-8 byte-order mark dropped; bytes
// that are not UTF-8 read as code page 1251 (a spreadsheet's CSV on a
// Russian Windows).
std::string TextAsUtf8(std::string_view bytes);

// A number of degrees written in a file: "55.7558", "-37.5", "+0.5e1"; not
// "nan", "inf" or hex. Surrounding blanks are allowed.
std::optional<double> DegreesNumber(std::string_view text);

// Degrees as a file writes them: `decimals` after the point, "C" locale.
std::string DegreesText(double deg, int decimals);

// The waypoints of a route as a reader finds them: each checked (name,
// ranges, count) and turned into arcseconds.
class TRouteCollector {
public:
    explicit TRouteCollector(std::string fileName) : fileName_(std::move(fileName)) {}

    // Adds a waypoint found at `line`; the message when it cannot be one.
    std::optional<TRouteFileError> Add(std::string_view name, double latDeg, double lonDeg, int line);
    // The route, or the message that the file held no waypoint.
    TRouteReading Finish(std::string routeName, int line);

    const std::string& FileName() const { return fileName_; }

private:
    std::string fileName_;
    TRoute route_;
};

// What is wrong with a waypoint name, in Russian and English; nothing when
// it may be one: up to kMaxNameChars characters of UTF-8, no control
// characters.
struct TNameFault {
    std::string russian;
    std::string english;
};
std::optional<TNameFault> NameFault(std::string_view name);

// A text as a file may hold it: well-formed UTF-8 (a stray byte becomes
// U+FFFD) without control characters (each becomes a blank).
std::string CleanText(std::string_view text);

// The route's waypoints in degrees for writing: latitude, and longitude in
// -180 .. 180.
struct TPointDegrees {
    double lat;
    double lon;
};
TPointDegrees DegreesOf(const TWaypoint& point);

// The AIRAC cycle in force on a date, "yynn": cycles of 28 days from
// cycle 2001 of 2 January 2020, numbered within the year they start in.
std::string AiracCycle(const fieldmodels::TCalendarDate& date);

TRouteReading ReadGpx(std::string_view bytes, const std::string& fileName);
TRouteReading ReadFpl(std::string_view bytes, const std::string& fileName);
TRouteReading ReadLnmpln(std::string_view bytes, const std::string& fileName);
TRouteReading ReadFms(std::string_view bytes, const std::string& fileName);
TRouteReading ReadCsv(std::string_view bytes, const std::string& fileName);

// The writers take a route that has waypoints, in WGS 84.
TRouteWriting WriteGpx(const TRoute& route, const TRouteWriteOptions& options, const std::string& fileName);
TRouteWriting WriteFpl(const TRoute& route, const TRouteWriteOptions& options, const std::string& fileName);
TRouteWriting WriteFms(const TRoute& route, const TRouteWriteOptions& options, const std::string& fileName);
TRouteWriting WriteCsv(const TRoute& route, const TRouteWriteOptions& options, const std::string& fileName);

}  // namespace orvanta::routes::detail
