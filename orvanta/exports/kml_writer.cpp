#include "exports/kml_writer.h"

#include "exports/export_note.h"
#include "exports/markup_text.h"

namespace orvanta {

namespace {

std::string Coordinates(const std::vector<TLatLonDeg>& ring) {
    std::string out;
    for (const TLatLonDeg& p : ring) out += (out.empty() ? "" : " ") + LonLatText(p, ",") + ",0";
    return out;
}

std::string Polygon(const std::vector<TLatLonDeg>& ring) {
    return "<Polygon><outerBoundaryIs><LinearRing><coordinates>" + Coordinates(ring) +
           "</coordinates></LinearRing></outerBoundaryIs></Polygon>";
}

std::string BoundaryGeometry(const std::vector<std::vector<TLatLonDeg>>& polygons) {
    if (polygons.size() == 1) return Polygon(polygons.front());
    std::string out = "<MultiGeometry>";
    for (const auto& ring : polygons) out += Polygon(ring);
    return out + "</MultiGeometry>";
}

std::string Description(const TWgs84Figure& figure) {
    std::string text;
    for (const std::string& line : ExportNoteLines(figure, true)) text += (text.empty() ? "" : "\n") + line;
    return XmlEscaped(text);
}

}  // namespace

std::string WriteKml(const TWgs84Figure& figure) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n<Document>\n";
    out += "  <name>" + XmlEscaped(figure.title) + "</name>\n";
    out += "  <description>" + Description(figure) + "</description>\n";
    // The first placemark repeats the note, for readers that show placemarks only.
    std::string note = "<description>" + Description(figure) + "</description>";
    if (!figure.polygons.empty()) {
        out += "  <Placemark><name>" + XmlEscaped(figure.title) + "</name>" + note + "\n    " +
               BoundaryGeometry(figure.polygons) + "\n  </Placemark>\n";
        note.clear();
    }
    for (const TWgs84Point& p : figure.points) {
        out += "  <Placemark><name>" + XmlEscaped(p.name) + "</name>" + note + "<Point><coordinates>" +
               LonLatText(p.at, ",") + ",0</coordinates></Point></Placemark>\n";
        note.clear();
    }
    return out + "</Document>\n</kml>\n";
}

}  // namespace orvanta
