#include "exports/map_export.h"

#include "exports/geojson_writer.h"
#include "exports/kml_writer.h"
#include "exports/wgs84_figure.h"

namespace orvanta {

bool ExportFigure(const TMapFigure& figure, TExportFormat format, const TOpenAirHeader& header, std::string& text,
                  TExportError& error) {
    TWgs84Figure wgs84;
    if (!MakeWgs84Figure(figure, kMaxChordDeviation_m, wgs84, error)) return false;
    switch (format) {
        case TExportFormat::OpenAir: return WriteOpenAir(wgs84, header, text, error);
        case TExportFormat::GeoJson: text = WriteGeoJson(wgs84); return true;
        case TExportFormat::Kml: text = WriteKml(wgs84); return true;
    }
    return false;
}

}  // namespace orvanta
