#include "routes/route_files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <vector>

#include "files/durable_write.h"
#include "files/input_file.h"
#include "routes/route_format_io.h"
#include "values/longitude_range.h"

namespace orvanta::routes {
namespace {

struct TFormatNames {
    TRouteFormat format;
    std::string_view name;
    std::string_view extension;
};
constexpr std::array kFormats{
    TFormatNames{TRouteFormat::Gpx, "gpx", ".gpx"},          TFormatNames{TRouteFormat::Fpl, "fpl", ".fpl"},
    TFormatNames{TRouteFormat::Fms, "fms", ".fms"},          TFormatNames{TRouteFormat::Csv, "csv", ".csv"},
    TFormatNames{TRouteFormat::Lnmpln, "lnmpln", ".lnmpln"},
};

const TFormatNames& NamesOf(TRouteFormat format) {
    for (const TFormatNames& names : kFormats)
        if (names.format == format) return names;
    return kFormats.front();
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

std::vector<TLatLonDeg> DegreesOf(const TRoute& route) {
    std::vector<TLatLonDeg> points;
    for (const TWaypoint& p : route.points) points.push_back({p.latArcsec / 3600.0, p.lonArcsec / 3600.0});
    return points;
}

// The shifted points back in the route; a point the shift took over the
// 180th meridian or a pole stays within the ranges.
void SetDegrees(TRoute& route, const std::vector<TLatLonDeg>& points) {
    for (std::size_t k = 0; k < points.size(); ++k) {
        route.points[k].latArcsec = std::clamp(points[k].lat * 3600.0, -324000.0, 324000.0);
        route.points[k].lonArcsec = LongitudeInRange(points[k].lon * 3600.0);
    }
}

}  // namespace

std::string_view RouteFormatName(TRouteFormat format) { return NamesOf(format).name; }
std::string_view RouteFormatExtension(TRouteFormat format) { return NamesOf(format).extension; }

std::optional<TRouteFormat> RouteFormatNamed(std::string_view name) {
    for (const TFormatNames& names : kFormats)
        if (names.name == name) return names.format;
    return std::nullopt;
}

std::optional<TRouteFormat> RouteFormatOfPath(std::string_view path) {
    const std::string lowered = Lowered(path);
    for (const TFormatNames& names : kFormats) {
        const std::string_view ext = names.extension;
        if (lowered.size() > ext.size() && lowered.compare(lowered.size() - ext.size(), ext.size(), ext) == 0)
            return names.format;
    }
    return std::nullopt;
}

bool RouteFormatWritable(TRouteFormat format) { return format != TRouteFormat::Lnmpln; }

TRouteReading ReadRouteText(std::string_view bytes, TRouteFormat format, const std::string& fileName,
                            TRouteFrame frame) {
    if (bytes.size() > kLargestRouteFile) {
        TRouteReading reading;
        reading.error = detail::FileError(fileName, 0, "файл больше 4 МиБ, это не маршрут",
                                          "the file is larger than 4 MiB, not a route");
        return reading;
    }
    TRouteReading reading;
    switch (format) {
        case TRouteFormat::Gpx: reading = detail::ReadGpx(bytes, fileName); break;
        case TRouteFormat::Fpl: reading = detail::ReadFpl(bytes, fileName); break;
        case TRouteFormat::Fms: reading = detail::ReadFms(bytes, fileName); break;
        case TRouteFormat::Csv: reading = detail::ReadCsv(bytes, fileName); break;
        case TRouteFormat::Lnmpln: reading = detail::ReadLnmpln(bytes, fileName); break;
    }
    if (!reading.route || frame == TRouteFrame::Wgs84) return reading;
    // The file is WGS 84; the route is wanted on СК-42.
    std::vector<TLatLonDeg> points = DegreesOf(*reading.route);
    TDatumShiftNote used;
    TExportError error;
    if (!ShiftWgs84ToSk42(points, used, error)) {
        TRouteReading refused;
        refused.error = detail::FileError(fileName, 0, error.russian, error.english);
        return refused;
    }
    SetDegrees(*reading.route, points);
    reading.shift = used;
    return reading;
}

TRouteReading ReadRouteFile(const std::string& path, std::optional<TRouteFormat> format, TRouteFrame frame) {
    TRouteReading reading;
    if (!format) format = RouteFormatOfPath(path);
    if (!format) {
        reading.error =
            detail::FileError(path, 0, "неизвестный формат: ожидался файл .gpx, .fpl, .fms, .csv или .lnmpln",
                              "unknown format: expected a .gpx, .fpl, .fms, .csv or .lnmpln file");
        return reading;
    }
    // Through the program's file reading, which takes UTF-8 paths on every
    // system (a Cyrillic folder on Windows too) and reads regular files only.
    std::string bytes;
    const files::TFileStatus status = files::ReadWholeFile(path, kLargestRouteFile, bytes);
    switch (status.problem) {
        case files::TFileProblem::None: break;
        case files::TFileProblem::TooLarge:
            reading.error = detail::FileError(path, 0, "файл больше 4 МиБ, это не маршрут",
                                              "the file is larger than 4 MiB, not a route");
            return reading;
        case files::TFileProblem::Failed:
        case files::TFileProblem::NoSpace:
            reading.error = detail::FileError(path, 0, "не удаётся прочитать файл", "cannot read the file");
            return reading;
        case files::TFileProblem::Missing:
        case files::TFileProblem::Folder:
        case files::TFileProblem::NotRegularFile:
        case files::TFileProblem::NoPermission:
            reading.error = detail::FileError(path, 0, "не удаётся открыть файл", "cannot open the file");
            return reading;
    }
    return ReadRouteText(bytes, *format, path, frame);
}

TRouteWriting WriteRouteText(const TRoute& route, TRouteFormat format, TRouteFrame frame,
                             const TRouteWriteOptions& options, const std::string& fileName) {
    TRouteWriting writing;
    if (!RouteFormatWritable(format)) {
        writing.error = detail::FileError(fileName, 0, "маршруты в формате .lnmpln не записываются, только читаются",
                                          "routes are read from .lnmpln files, not written");
        return writing;
    }
    if (route.points.empty()) {
        writing.error = detail::FileError(fileName, 0, "в маршруте нет ни одной точки", "the route has no waypoint");
        return writing;
    }
    TRoute wgs84 = route;
    if (frame == TRouteFrame::Sk42) {
        std::vector<TLatLonDeg> points = DegreesOf(route);
        TDatumShiftNote used;
        TExportError error;
        if (!ShiftSk42ToWgs84(points, used, error)) {
            writing.error = detail::FileError(fileName, 0, error.russian, error.english);
            return writing;
        }
        SetDegrees(wgs84, points);
        writing.shift = used;
    }
    TRouteWriting written;
    switch (format) {
        case TRouteFormat::Gpx: written = detail::WriteGpx(wgs84, options, fileName); break;
        case TRouteFormat::Fpl: written = detail::WriteFpl(wgs84, options, fileName); break;
        case TRouteFormat::Fms: written = detail::WriteFms(wgs84, options, fileName); break;
        case TRouteFormat::Csv: written = detail::WriteCsv(wgs84, options, fileName); break;
        case TRouteFormat::Lnmpln: break;
    }
    written.shift = writing.shift;
    return written;
}

TRouteWriting WriteRouteFile(const TRoute& route, const std::string& path, TRouteFormat format, TRouteFrame frame,
                             const TRouteWriteOptions& options) {
    TRouteWriting writing = WriteRouteText(route, format, frame, options, path);
    if (!writing.text) return writing;
    // Written in full beside the file first, then put in its place (the old
    // file stays whole on any failure), by a UTF-8 path on every system.
    if (!files::WriteFileDurably(path, *writing.text).Ok()) {
        writing.text.reset();
        writing.error = detail::FileError(path, 0, "не удаётся записать файл", "cannot write the file");
    }
    return writing;
}

}  // namespace orvanta::routes
