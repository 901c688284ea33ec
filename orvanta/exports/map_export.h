#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exports/arc_densify.h"
#include "exports/export_error.h"
#include "exports/export_format.h"
#include "exports/map_figure.h"
#include "exports/openair_writer.h"

// A boundary or crossing written in one of the map formats, always in WGS 84.
namespace orvanta {

// The text of the file: the figure brought to WGS 84 and, for GeoJSON and
// KML, its boundary densified so that no edge leaves an arc by more than
// kMaxChordDeviation_m. Fails with `error` (nothing written) when the figure
// cannot be exported in that format.
bool ExportFigure(const TMapFigure& figure, TExportFormat format, const TOpenAirHeader& header, std::string& text,
                  TExportError& error);

// The same, with what the file holds that a reader may not take as meant,
// in `warnings`: an OpenAir class none of the known ones, an СК-42 figure in
// the areas of the transformations of more than one country.
bool ExportFigure(const TMapFigure& figure, TExportFormat format, const TOpenAirHeader& header, std::string& text,
                  std::vector<TExportError>& warnings, TExportError& error);

}  // namespace orvanta
