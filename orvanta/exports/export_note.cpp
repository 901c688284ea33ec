#include "exports/export_note.h"

#include <cmath>

#include "values/fixed_text.h"
#include "values/hemisphere_letters.h"

namespace orvanta {

std::string TransformationText(const TWgs84Figure& figure) {
    if (!figure.shift) return "none";
    const TDatumShiftNote& shift = *figure.shift;
    std::string text = shift.code.empty() ? shift.name : shift.code + " " + shift.name;
    if (shift.accuracy_m >= 0.0) text += ", stated accuracy " + FixedText(shift.accuracy_m, 1) + " m";
    return text;
}

namespace {

// The magnitude with the Latin letter of its hemisphere.
std::string SidedText(double deg, THemisphere positive, THemisphere negative) {
    return FixedText(std::abs(deg), 2) + std::string(LettersOf(deg < 0.0 ? negative : positive).latin);
}
std::string LatitudeText(double lat) { return SidedText(lat, THemisphere::North, THemisphere::South); }
std::string LongitudeText(double lon) { return SidedText(lon, THemisphere::East, THemisphere::West); }

// How the transformation was chosen and what its area check can tell.
void AddAreaLines(const TDatumShiftNote& shift, std::vector<std::string>& lines) {
    if (shift.areaName.empty()) return;
    const TAreaBox& box = shift.areaBox;
    lines.push_back("Chosen as the EPSG transformation of Pulkovo 1942 of the smallest area of use");
    lines.push_back("whose bounding box holds the figure: " + shift.areaName + ",");
    lines.push_back(LatitudeText(box.south) + " to " + LatitudeText(box.north) + ", " + LongitudeText(box.west) +
                    " to " + LongitudeText(box.east) + " (a box also takes in parts of neighbouring countries).");
    for (const TExportError& warning : shift.warnings) lines.push_back("Warning: " + warning.english + ".");
}

}  // namespace

std::vector<std::string> ExportNoteLines(const TWgs84Figure& figure, bool withPolygons) {
    std::vector<std::string> lines{"Orvanta export. Coordinates: WGS 84 (EPSG:4326)."};
    if (figure.shift) {
        lines.push_back("Computed on the Krasovsky ellipsoid in SK-42 (Pulkovo 1942, EPSG:4284) coordinates,");
        lines.push_back("transformed to WGS 84 by " + TransformationText(figure) + ".");
        AddAreaLines(*figure.shift, lines);
    } else {
        lines.push_back("Computed on the WGS 84 ellipsoid; no transformation.");
    }
    if (withPolygons && !figure.polygons.empty()) {
        lines.push_back("Polygon edges keep within " + FixedText(figure.maxChordDeviation_m, 0) +
                        " m of the boundary arcs.");
    }
    return lines;
}

}  // namespace orvanta
