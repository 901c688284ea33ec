#include "exports/geojson_writer.h"

#include "exports/export_note.h"
#include "exports/markup_text.h"
#include "values/fixed_text.h"

namespace orvanta {

namespace {

std::string Position(const TLatLonDeg& p) { return "[" + LonLatText(p, ", ") + "]"; }

std::string Ring(const std::vector<TLatLonDeg>& ring) {
    std::string out = "[";
    for (std::size_t k = 0; k < ring.size(); ++k) out += (k == 0 ? "" : ", ") + Position(ring[k]);
    return out + "]";
}

std::string BoundaryGeometry(const std::vector<std::vector<TLatLonDeg>>& polygons) {
    if (polygons.size() == 1) return R"({"type": "Polygon", "coordinates": [)" + Ring(polygons.front()) + "]}";
    std::string out = R"({"type": "MultiPolygon", "coordinates": [)";
    for (std::size_t k = 0; k < polygons.size(); ++k) out += (k == 0 ? "[" : ", [") + Ring(polygons[k]) + "]";
    return out + "]}";
}

// The datum and transformation properties every feature carries.
std::string DatumProperties(const TWgs84Figure& figure) {
    return R"("datum": "WGS 84", "computed_in": )" +
           JsonString(figure.sourceDatum == TDatum::Sk42 ? "SK-42 (Pulkovo 1942)" : "WGS 84") +
           R"(, "transformation": )" + JsonString(TransformationText(figure));
}

std::string Feature(const std::string& properties, const std::string& geometry) {
    return R"(    {"type": "Feature", "properties": {)" + properties + R"(}, "geometry": )" + geometry + "}";
}

}  // namespace

std::string WriteGeoJson(const TWgs84Figure& figure) {
    std::vector<std::string> features;
    if (!figure.polygons.empty()) {
        std::string properties = R"("name": )" + JsonString(figure.title) + R"(, "code": "boundary", )" +
                                 DatumProperties(figure) + R"(, "max_chord_deviation_m": )" +
                                 FixedText(figure.maxChordDeviation_m, 1);
        if (figure.circleRadius_m) properties += R"(, "radius_m": )" + FixedText(*figure.circleRadius_m, 3);
        features.push_back(Feature(properties, BoundaryGeometry(figure.polygons)));
    }
    for (const TWgs84Point& p : figure.points) {
        const std::string properties =
            R"("name": )" + JsonString(p.name) + R"(, "code": )" + JsonString(p.code) + ", " + DatumProperties(figure);
        features.push_back(Feature(properties, R"({"type": "Point", "coordinates": )" + Position(p.at) + "}"));
    }
    std::string out =
        "{\"type\": \"FeatureCollection\",\n  \"name\": " + JsonString(figure.title) + ",\n  \"features\": [\n";
    for (std::size_t k = 0; k < features.size(); ++k) out += features[k] + (k + 1 < features.size() ? ",\n" : "\n");
    return out + "  ]\n}\n";
}

}  // namespace orvanta
