#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "exports/datum_shift.h"
#include "fieldmodels/calendar_date.h"
#include "routes/route.h"

// The planners' route files: GPX 1.1 routes (rte/rtept), Garmin FlightPlan
// v1 (.fpl), X-Plane 11 flight plans (.fms, version 1100) and CSV (name,
// latitude, longitude in decimal degrees) read and written; Little
// Navmap's .lnmpln read. The files are WGS 84; a route on СК-42 is moved
// there for writing, and a file read into a СК-42 route is moved back,
// through PROJ's EPSG transformation (exports/datum_shift.h). A damaged
// file gets a message naming the file and the line, and gives no route.
namespace orvanta::routes {

enum class TRouteFormat { Gpx, Fpl, Fms, Csv, Lnmpln };

// Largest route file read, bytes.
inline constexpr std::size_t kLargestRouteFile = 4u << 20;
// Longest line of a text route file (CSV, FMS), characters.
inline constexpr std::size_t kLongestRouteLine = 1000;

// The command-line name of a format ("gpx", "fpl", "fms", "csv", "lnmpln")
// and the extension of its files (".gpx", ...).
std::string_view RouteFormatName(TRouteFormat format);
std::string_view RouteFormatExtension(TRouteFormat format);
std::optional<TRouteFormat> RouteFormatNamed(std::string_view name);
// The format a file's extension names, in any letter case.
std::optional<TRouteFormat> RouteFormatOfPath(std::string_view path);
// Whether routes are written in the format (all but .lnmpln).
bool RouteFormatWritable(TRouteFormat format);

// Why a file gave no route or could not be written: the program's message
// in Russian and in English, naming the file and, where one is to blame,
// its line.
struct TRouteFileError {
    std::string russian;
    std::string english;
    int line = 0;  // the file's line, from 1; 0 when no line is to blame
};

struct TRouteReading {
    std::optional<TRoute> route;
    TRouteFileError error;                 // when there is no route
    std::optional<TDatumShiftNote> shift;  // the transformation that moved a route read into СК-42
};

// Reads a route from the bytes of a file in `format`. `fileName` names the
// file in the messages. The route's coordinates are in `frame`.
TRouteReading ReadRouteText(std::string_view bytes, TRouteFormat format, const std::string& fileName,
                            TRouteFrame frame);

// Reads the route file at `path`, in `format` or, when none is given, the
// format its extension names.
TRouteReading ReadRouteFile(const std::string& path, std::optional<TRouteFormat> format, TRouteFrame frame);

struct TRouteWriteOptions {
    std::string creator = "Orvanta";  // the program that wrote the file, where a format names it (GPX)
    // The date a file is written on: an X-Plane plan names the AIRAC cycle
    // of that date. Today's date (UTC) when unset.
    std::optional<fieldmodels::TCalendarDate> date;
};

struct TRouteWriting {
    std::optional<std::string> text;       // the file's bytes; none when it cannot be written
    TRouteFileError error;                 // when there is no text
    std::optional<TDatumShiftNote> shift;  // the transformation that moved a СК-42 route to WGS 84
};

// The bytes of a route file in `format`; `fileName` names it in messages.
// Refused: .lnmpln, a route without waypoints, more waypoints than the
// format holds, a СК-42 route where no transformation reaches.
TRouteWriting WriteRouteText(const TRoute& route, TRouteFormat format, TRouteFrame frame,
                             const TRouteWriteOptions& options, const std::string& fileName);

// Writes the route file at `path` (replacing it; a failed write leaves no
// half-written file under that name).
TRouteWriting WriteRouteFile(const TRoute& route, const std::string& path, TRouteFormat format, TRouteFrame frame,
                             const TRouteWriteOptions& options);

}  // namespace orvanta::routes
