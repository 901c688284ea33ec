#pragma once

#include <string_view>

namespace orvanta {

// The map formats a boundary or crossing can be written in.
enum class TExportFormat {
    OpenAir,
    GeoJson,
    Kml,
};

// "openair", "geojson" or "kml"; false for any other name.
bool ParseExportFormat(std::string_view name, TExportFormat& format);

// The usual file name extension of a format, with its dot: ".txt", ".geojson", ".kml".
const char* ExportFileExtension(TExportFormat format);

}  // namespace orvanta
