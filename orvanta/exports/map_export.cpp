#include "exports/map_export.h"

#include "exports/geojson_writer.h"
#include "exports/kml_writer.h"
#include "exports/wgs84_figure.h"

namespace orvanta {

bool ExportFigure(const TMapFigure& figure, TExportFormat format, const TOpenAirHeader& header, std::string& text,
                  TExportError& error) {
    std::vector<TExportError> warnings;
    return ExportFigure(figure, format, header, text, warnings, error);
}

bool ExportFigure(const TMapFigure& figure, TExportFormat format, const TOpenAirHeader& header, std::string& text,
                  std::vector<TExportError>& warnings, TExportError& error) {
    // OpenAir keeps a circle as its centre and radius, so a circle round a
    // pole needs no polygon.
    const TFigureUse use = format == TExportFormat::OpenAir ? TFigureUse::ArcsOnly : TFigureUse::Polygons;
    TWgs84Figure wgs84;
    if (!MakeWgs84Figure(figure, kMaxChordDeviation_m, wgs84, error, use)) return false;
    std::vector<TExportError> found;
    if (wgs84.shift) found = wgs84.shift->warnings;
    bool written = false;
    switch (format) {
        case TExportFormat::OpenAir:
            written = WriteOpenAir(wgs84, header, text, error);
            for (TExportError& warning : OpenAirHeaderWarnings(header)) found.push_back(std::move(warning));
            break;
        case TExportFormat::GeoJson:
            text = WriteGeoJson(wgs84);
            written = true;
            break;
        case TExportFormat::Kml:
            text = WriteKml(wgs84);
            written = true;
            break;
    }
    if (written) warnings = std::move(found);
    return written;
}

}  // namespace orvanta
