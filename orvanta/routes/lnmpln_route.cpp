// Little Navmap's flight plans (.lnmpln), read only: the root
// <LittleNavmap>, its <Flightplan>, and in <Waypoints> a <Waypoint> per
// point with <Ident>, an optional <Name> and <Pos Lon=".." Lat=".."/>
// (decimal degrees; the altitude is left aside). A waypoint is named by its
// identifier, by its name where it has no identifier.
#include "routes/xml_route_parts.h"

namespace orvanta::routes::detail {

TRouteReading ReadLnmpln(std::string_view bytes, const std::string& fileName) {
    TXmlFault fault;
    const TXmlDoc doc = ParseXml(bytes, fault);
    if (!doc) return NotXml(fileName, fault);
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (LocalName(root) != "LittleNavmap") return WrongRoot(fileName, root, "LittleNavmap");
    const xmlNode* plan = ChildElement(root, "Flightplan");
    const xmlNode* waypoints = plan != nullptr ? ChildElement(plan, "Waypoints") : nullptr;
    if (waypoints == nullptr)
        return NoRoute(FileError(fileName, LineOf(plan != nullptr ? plan : root), "в плане нет точек (Waypoints)",
                                 "the plan holds no waypoints"));
    TRouteCollector collector(fileName);
    for (const xmlNode* waypoint : ChildElements(waypoints, "Waypoint")) {
        const xmlNode* pos = ChildElement(waypoint, "Pos");
        if (pos == nullptr)
            return NoRoute(
                FileError(fileName, LineOf(waypoint), "у точки нет координат (Pos)", "a waypoint without Pos"));
        double lat = 0.0, lon = 0.0;
        auto error = ReadCoordinate(fileName, pos, Attribute(pos, "Lat"), true, lat);
        if (!error) error = ReadCoordinate(fileName, pos, Attribute(pos, "Lon"), false, lon);
        std::string name = ChildText(waypoint, "Ident").value_or("");
        if (name.empty()) name = ChildText(waypoint, "Name").value_or("");
        if (!error) error = collector.Add(name, lat, lon, LineOf(waypoint));
        if (error) return NoRoute(*error);
    }
    return collector.Finish({}, LineOf(waypoints));
}

}  // namespace orvanta::routes::detail
