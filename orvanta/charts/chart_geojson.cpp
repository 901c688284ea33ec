#include "charts/chart_geojson.h"

#include <algorithm>

#include "exports/markup_text.h"
#include "values/fixed_text.h"

namespace orvanta::charts {

namespace {

std::string Positions(const std::vector<TLatLonDeg>& points) {
    std::string out = "[";
    for (const TLatLonDeg& p : InMapLongitudes(points))
        out += (out.size() == 1 ? "[" : ", [") + LonLatText(p, ", ") + "]";
    return out + "]";
}

std::string Feature(const std::string& properties, const std::string& geometry) {
    return R"(    {"type": "Feature", "properties": {)" + properties + R"(}, "geometry": )" + geometry + "}";
}

std::string IsogonFeature(const TIsogonPiece& piece, int decimals) {
    const std::string change = piece.change_minPerYear ? FixedText(*piece.change_minPerYear, 1) : "null";
    return Feature(R"("declination_deg": )" + FixedText(piece.level_deg, std::max(1, decimals)) +
                       R"(, "yearly_change_min": )" + change + R"(, "label": )" + JsonString(piece.label),
                   R"({"type": "LineString", "coordinates": )" + Positions(piece.points) + "}");
}

std::string ZoneFeature(const TZonePolygon& zone) {
    std::string rings;
    for (const auto& ring : zone.rings) rings += (rings.empty() ? "" : ", ") + Positions(ring);
    return Feature(
        R"("zone": )" + JsonString(ZoneName(zone.kind)) + R"(, "label": )" + JsonString(ZoneLabel(zone.kind)),
        R"({"type": "Polygon", "coordinates": [)" + rings + "]}");
}

std::string TextOrNull(const std::string& text) { return text.empty() ? "null" : JsonString(text); }

}  // namespace

std::string WriteChartGeoJson(const TDeclinationChart& chart) {
    std::string out = "{\"type\": \"FeatureCollection\",\n  \"name\": " + JsonString(chart.title) +
                      ",\n  \"model\": " + JsonString(chart.modelName) + ",\n  \"date\": " + TextOrNull(chart.isoDate) +
                      ",\n  \"ellipsoid\": " + JsonString(MapEllipsoidName(chart)) +
                      ",\n  \"interval_deg\": " + FixedText(chart.interval_deg, chart.levelDecimals) +
                      ",\n  \"features\": [\n";
    bool first = true;
    const auto add = [&](const std::string& feature) {
        out += (first ? "" : ",\n") + feature;
        first = false;
    };
    for (const TIsogonPiece& piece : chart.isogons) add(IsogonFeature(piece, chart.levelDecimals));
    for (const TZonePolygon& zone : chart.zones) add(ZoneFeature(zone));
    return out + (first ? "" : "\n") + "  ]\n}\n";
}

}  // namespace orvanta::charts
