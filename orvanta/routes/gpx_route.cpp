// GPX 1.1 routes: the first <rte> of the file, its <name> and its <rtept>
// points (attributes lat and lon, decimal degrees on WGS 84; an optional
// <name>). Written in the schema's namespace; a longitude of 180° is
// written as -180, the schema's range ending before 180.
#include "routes/xml_route_parts.h"

namespace orvanta::routes::detail {
namespace {

constexpr std::string_view kGpxNamespace = "http://www.topografix.com/GPX/1/1";
constexpr int kGpxDecimals = 9;

}  // namespace

TRouteReading ReadGpx(std::string_view bytes, const std::string& fileName) {
    TXmlFault fault;
    const TXmlDoc doc = ParseXml(bytes, fault);
    if (!doc) return NotXml(fileName, fault);
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (LocalName(root) != "gpx") return WrongRoot(fileName, root, "gpx");
    const xmlNode* rte = ChildElement(root, "rte");
    if (rte == nullptr)
        return NoRoute(
            FileError(fileName, LineOf(root), "в файле GPX нет маршрута (rte)", "the GPX file holds no route (rte)"));
    TRouteCollector collector(fileName);
    for (const xmlNode* point : ChildElements(rte, "rtept")) {
        double lat = 0.0, lon = 0.0;
        auto error = ReadCoordinate(fileName, point, Attribute(point, "lat"), true, lat);
        if (!error) error = ReadCoordinate(fileName, point, Attribute(point, "lon"), false, lon);
        if (!error) error = collector.Add(ChildText(point, "name").value_or(""), lat, lon, LineOf(point));
        if (error) return NoRoute(*error);
    }
    return collector.Finish(ChildText(rte, "name").value_or(""), LineOf(rte));
}

TRouteWriting WriteGpx(const TRoute& route, const TRouteWriteOptions& options, const std::string& fileName) {
    TXmlWriter xml;
    xml.StartRoot("gpx", kGpxNamespace);
    xml.Attribute("version", "1.1");
    xml.Attribute("creator", CleanText(options.creator));
    xml.Start("rte");
    if (!route.name.empty()) xml.Element("name", CleanText(route.name));
    for (const TWaypoint& point : route.points) {
        TPointDegrees deg = DegreesOf(point);
        if (deg.lon >= 180.0) deg.lon = -180.0;
        xml.Start("rtept");
        xml.Attribute("lat", DegreesText(deg.lat, kGpxDecimals));
        xml.Attribute("lon", DegreesText(deg.lon, kGpxDecimals));
        if (!point.name.empty()) xml.Element("name", CleanText(point.name));
        xml.End();
    }
    xml.End();
    xml.End();
    TRouteWriting writing;
    writing.text = xml.Finish();
    return writing.text ? writing : NotWritten(fileName);
}

}  // namespace orvanta::routes::detail
