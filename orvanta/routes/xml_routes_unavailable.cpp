// The XML route formats of a build without libxml2 (the Windows one): GPX,
// FPL and LNMPLN files are refused with a clear message; CSV and FMS work.
#include "routes/route_format_io.h"

namespace orvanta::routes::detail {
namespace {

TRouteFileError Unavailable(const std::string& fileName, std::string_view format) {
    return FileError(fileName, 0, "эта сборка не читает и не пишет файлы " + std::string(format) + " (нет libxml2)",
                     "this build neither reads nor writes " + std::string(format) + " files (no libxml2)");
}

TRouteWriting NotWritten(TRouteFileError error) {
    TRouteWriting writing;
    writing.error = std::move(error);
    return writing;
}

}  // namespace

TRouteReading ReadGpx(std::string_view, const std::string& fileName) { return NoRoute(Unavailable(fileName, "GPX")); }
TRouteReading ReadFpl(std::string_view, const std::string& fileName) { return NoRoute(Unavailable(fileName, "FPL")); }
TRouteReading ReadLnmpln(std::string_view, const std::string& fileName) {
    return NoRoute(Unavailable(fileName, "LNMPLN"));
}
TRouteWriting WriteGpx(const TRoute&, const TRouteWriteOptions&, const std::string& fileName) {
    return NotWritten(Unavailable(fileName, "GPX"));
}
TRouteWriting WriteFpl(const TRoute&, const TRouteWriteOptions&, const std::string& fileName) {
    return NotWritten(Unavailable(fileName, "FPL"));
}

}  // namespace orvanta::routes::detail
