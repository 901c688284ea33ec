#include "exports/export_format.h"

namespace orvanta {

bool ParseExportFormat(std::string_view name, TExportFormat& format) {
    if (name == "openair") {
        format = TExportFormat::OpenAir;
    } else if (name == "geojson") {
        format = TExportFormat::GeoJson;
    } else if (name == "kml") {
        format = TExportFormat::Kml;
    } else {
        return false;
    }
    return true;
}

const char* ExportFileExtension(TExportFormat format) {
    switch (format) {
        case TExportFormat::OpenAir: return ".txt";
        case TExportFormat::GeoJson: return ".geojson";
        case TExportFormat::Kml: return ".kml";
    }
    return "";
}

}  // namespace orvanta
