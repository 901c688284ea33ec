#include "exports/export_note.h"

#include "values/fixed_text.h"

namespace orvanta {

std::string TransformationText(const TWgs84Figure& figure) {
    if (!figure.shift) return "none";
    const TDatumShiftNote& shift = *figure.shift;
    std::string text = shift.code.empty() ? shift.name : shift.code + " " + shift.name;
    if (shift.accuracy_m >= 0.0) text += ", stated accuracy " + FixedText(shift.accuracy_m, 1) + " m";
    return text;
}

std::vector<std::string> ExportNoteLines(const TWgs84Figure& figure, bool withPolygons) {
    std::vector<std::string> lines{"Orvanta export. Coordinates: WGS 84 (EPSG:4326)."};
    if (figure.shift) {
        lines.push_back("Computed on the Krasovsky ellipsoid in SK-42 (Pulkovo 1942, EPSG:4284) coordinates,");
        lines.push_back("transformed to WGS 84 by " + TransformationText(figure) + ".");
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
