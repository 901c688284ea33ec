#include "charts/chart_kml.h"

#include <algorithm>

#include "exports/markup_text.h"
#include "values/fixed_text.h"

namespace orvanta::charts {

namespace {

// Colours are aabbggrr: the isogons blue, the agonic line darker and wider,
// the zones red and orange, half transparent.
constexpr const char* kStyles =
    "  <Style id=\"isogon\"><LineStyle><color>ffb4641e</color><width>1.5</width></LineStyle></Style>\n"
    "  <Style id=\"agonic\"><LineStyle><color>ff783c14</color><width>3</width></LineStyle></Style>\n"
    "  <Style id=\"blackout\"><LineStyle><color>ff2827d6</color><width>1</width></LineStyle>"
    "<PolyStyle><color>662827d6</color></PolyStyle></Style>\n"
    "  <Style id=\"caution\"><LineStyle><color>ff0e7fff</color><width>1</width></LineStyle>"
    "<PolyStyle><color>440e7fff</color></PolyStyle></Style>\n"
    "  <Schema name=\"isogon\" id=\"isogon_fields\">"
    "<SimpleField type=\"double\" name=\"declination_deg\"/>"
    "<SimpleField type=\"double\" name=\"yearly_change_min\"/></Schema>\n"
    "  <Schema name=\"zone\" id=\"zone_fields\"><SimpleField type=\"string\" name=\"zone\"/></Schema>\n";

std::string Coordinates(const std::vector<TLatLonDeg>& points) {
    std::string out;
    for (const TLatLonDeg& p : InMapLongitudes(points)) out += (out.empty() ? "" : " ") + LonLatText(p, ",") + ",0";
    return "<coordinates>" + out + "</coordinates>";
}

std::string Data(const char* name, const std::string& value) {
    return std::string("<SimpleData name=\"") + name + "\">" + value + "</SimpleData>";
}

std::string IsogonPlacemark(const TIsogonPiece& piece, int decimals) {
    std::string data = Data("declination_deg", FixedText(piece.level_deg, std::max(1, decimals)));
    if (piece.change_minPerYear) data += Data("yearly_change_min", FixedText(*piece.change_minPerYear, 1));
    return "    <Placemark><name>" + XmlEscaped(piece.label) + "</name><styleUrl>#" +
           (piece.level_deg == 0.0 ? "agonic" : "isogon") +
           "</styleUrl><ExtendedData><SchemaData schemaUrl=\"#isogon_fields\">" + data +
           "</SchemaData></ExtendedData><LineString>" + Coordinates(piece.points) + "</LineString></Placemark>\n";
}

std::string ZonePlacemark(const TZonePolygon& zone) {
    std::string polygon = "<Polygon>";
    for (std::size_t r = 0; r < zone.rings.size(); ++r) {
        const char* boundary = r == 0 ? "outerBoundaryIs" : "innerBoundaryIs";
        polygon += std::string("<") + boundary + "><LinearRing>" + Coordinates(zone.rings[r]) + "</LinearRing></" +
                   boundary + ">";
    }
    const std::string name = ZoneName(zone.kind);
    return "    <Placemark><name>" + XmlEscaped(ZoneLabel(zone.kind)) + "</name><styleUrl>#" + name +
           "</styleUrl><ExtendedData><SchemaData schemaUrl=\"#zone_fields\">" + Data("zone", name) +
           "</SchemaData></ExtendedData>" + polygon + "</Polygon></Placemark>\n";
}

std::string Description(const TDeclinationChart& chart) {
    std::string text = "Model " + chart.modelName;
    text += chart.isoDate.empty() ? " (the field of its epoch, without a yearly change)" : " for " + chart.isoDate;
    text += "; evaluated 5 km above the " + MapEllipsoidName(chart) + " ellipsoid; isogons every " +
            FixedText(chart.interval_deg, chart.levelDecimals) + " degrees, grid step " + FixedText(chart.step_deg, 2) +
            " degrees.";
    return XmlEscaped(text);
}

}  // namespace

std::string WriteChartKml(const TDeclinationChart& chart) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n<Document>\n";
    out += "  <name>" + XmlEscaped(chart.title) + "</name>\n";
    out += "  <description>" + Description(chart) + "</description>\n";
    out += kStyles;
    out += "  <Folder><name>Изогоны</name>\n";
    for (const TIsogonPiece& piece : chart.isogons) out += IsogonPlacemark(piece, chart.levelDecimals);
    out += "  </Folder>\n  <Folder><name>Зоны у магнитных полюсов</name>\n";
    for (const TZonePolygon& zone : chart.zones) out += ZonePlacemark(zone);
    return out + "  </Folder>\n</Document>\n</kml>\n";
}

}  // namespace orvanta::charts
