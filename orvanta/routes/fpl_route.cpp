// Garmin FlightPlan v1 (.fpl): a table of waypoints (identifier, type,
// country code, lat, lon, comment) and a route of points that name table
// entries by identifier, type and country code. Our waypoints are written
// as user waypoints without a country code; the identifier is the name in
// capitals and digits (at most 12, made unique with a number), the comment
// the name likewise (at most 25); the name itself, where these lose
// something of it, rides in the waypoint's <extensions> in a namespace of
// ours, which the reader takes back. A route holds at most 300 points.
#include <map>
#include <string>
#include <vector>

#include "routes/latin_caps.h"
#include "routes/xml_route_parts.h"

namespace orvanta::routes::detail {
namespace {

constexpr std::string_view kFplNamespace = "http://www8.garmin.com/xmlschemas/FlightPlan/v1";
// The namespace of the names we keep in <extensions>.
constexpr std::string_view kNameNamespace = "http://orvanta.example/xmlschemas/route-name/1";
constexpr std::string_view kUserWaypoint = "USER WAYPOINT";
constexpr std::size_t kMaxIdentifier = 12;
constexpr std::size_t kMaxComment = 25;
constexpr std::size_t kMaxRoutePoints = 300;
constexpr int kFplDecimals = 9;

// Our name in an element's <extensions>; nothing without one.
std::optional<std::string> KeptName(const xmlNode* node) {
    const xmlNode* extensions = ChildElement(node, "extensions");
    if (extensions == nullptr) return std::nullopt;
    for (const xmlNode* name : ChildElements(extensions, "name"))
        if (NamespaceOf(name) == kNameNamespace) return ElementText(name);
    return std::nullopt;
}

void KeepName(TXmlWriter& xml, const std::string& name) {
    xml.Start("extensions");
    xml.StartPrefixed("orv", "name", kNameNamespace);
    xml.Text(name);
    xml.End();
    xml.End();
}

struct TTableEntry {
    std::string name;
    double lat = 0.0;
    double lon = 0.0;
};

std::string Key(const std::string& identifier, const std::string& type, const std::string& country) {
    return identifier + '\n' + type + '\n' + country;
}

// The capitals of a name cut to `length` characters (they are all ASCII).
std::string Cut(std::string text, std::size_t length) {
    if (text.size() > length) text.resize(length);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

TRouteReading ReadFpl(std::string_view bytes, const std::string& fileName) {
    TXmlFault fault;
    const TXmlDoc doc = ParseXml(bytes, fault);
    if (!doc) return NotXml(fileName, fault);
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (LocalName(root) != "flight-plan") return WrongRoot(fileName, root, "flight-plan");

    std::map<std::string, TTableEntry> table;
    const xmlNode* tableNode = ChildElement(root, "waypoint-table");
    for (const xmlNode* waypoint : tableNode ? ChildElements(tableNode, "waypoint") : std::vector<const xmlNode*>()) {
        const auto identifier = ChildText(waypoint, "identifier");
        if (!identifier || identifier->empty())
            return NoRoute(FileError(fileName, LineOf(waypoint), "у точки нет имени (identifier)",
                                     "a waypoint without an identifier"));
        TTableEntry entry;
        entry.name = KeptName(waypoint).value_or(*identifier);
        const xmlNode* latNode = ChildElement(waypoint, "lat");
        const xmlNode* lonNode = ChildElement(waypoint, "lon");
        auto error =
            ReadCoordinate(fileName, latNode ? latNode : waypoint, ChildText(waypoint, "lat"), true, entry.lat);
        if (!error)
            error =
                ReadCoordinate(fileName, lonNode ? lonNode : waypoint, ChildText(waypoint, "lon"), false, entry.lon);
        if (error) return NoRoute(*error);
        const std::string key = Key(*identifier, ChildText(waypoint, "type").value_or(""),
                                    ChildText(waypoint, "country-code").value_or(""));
        if (!table.emplace(key, entry).second)
            return NoRoute(FileError(fileName, LineOf(waypoint), "точка «" + *identifier + "» в таблице точек дважды",
                                     "the waypoint '" + *identifier + "' is twice in the waypoint table"));
    }

    const xmlNode* route = ChildElement(root, "route");
    if (route == nullptr)
        return NoRoute(
            FileError(fileName, LineOf(root), "в файле FPL нет маршрута (route)", "the FPL file holds no route"));
    TRouteCollector collector(fileName);
    for (const xmlNode* point : ChildElements(route, "route-point")) {
        const std::string identifier = ChildText(point, "waypoint-identifier").value_or("");
        const auto found = table.find(Key(identifier, ChildText(point, "waypoint-type").value_or(""),
                                          ChildText(point, "waypoint-country-code").value_or("")));
        if (found == table.end())
            return NoRoute(FileError(fileName, LineOf(point), "точки «" + identifier + "» нет в таблице точек",
                                     "the waypoint '" + identifier + "' is not in the waypoint table"));
        if (auto error = collector.Add(found->second.name, found->second.lat, found->second.lon, LineOf(point)))
            return NoRoute(*error);
    }
    return collector.Finish(KeptName(route).value_or(ChildText(route, "route-name").value_or("")), LineOf(route));
}

TRouteWriting WriteFpl(const TRoute& route, const TRouteWriteOptions&, const std::string& fileName) {
    if (route.points.size() > kMaxRoutePoints) {
        TRouteWriting writing;
        writing.error = FileError(fileName, 0, "в маршруте FPL не больше " + std::to_string(kMaxRoutePoints) + " точек",
                                  "an FPL route holds at most " + std::to_string(kMaxRoutePoints) + " waypoints");
        return writing;
    }
    // One table entry per distinct waypoint; the route names them.
    struct TEntry {
        std::string identifier;
        const TWaypoint* point;
    };
    std::vector<TEntry> entries;
    std::vector<std::string> routeIdentifiers;
    for (std::size_t k = 0; k < route.points.size(); ++k) {
        const TWaypoint& point = route.points[k];
        std::string identifier;
        for (const TEntry& entry : entries) {
            if (entry.point->name == point.name && entry.point->latArcsec == point.latArcsec &&
                entry.point->lonArcsec == point.lonArcsec)
                identifier = entry.identifier;
        }
        if (identifier.empty()) {
            std::string base = Cut(LatinCaps(point.name, false), kMaxIdentifier);
            if (base.empty()) base = "WPT" + std::to_string(k + 1);
            const auto taken = [&](const std::string& id) {
                for (const TEntry& entry : entries)
                    if (entry.identifier == id) return true;
                return false;
            };
            identifier = base;
            for (int number = 2; taken(identifier); ++number) {
                const std::string suffix = std::to_string(number);
                identifier = Cut(base, kMaxIdentifier - suffix.size()) + suffix;
            }
            entries.push_back({identifier, &point});
        }
        routeIdentifiers.push_back(identifier);
    }

    TXmlWriter xml;
    xml.StartRoot("flight-plan", kFplNamespace);
    xml.Start("waypoint-table");
    for (const TEntry& entry : entries) {
        const TPointDegrees deg = DegreesOf(*entry.point);
        const std::string name = CleanText(entry.point->name);
        xml.Start("waypoint");
        xml.Element("identifier", entry.identifier);
        xml.Element("type", kUserWaypoint);
        xml.Element("country-code", "");
        xml.Element("lat", DegreesText(deg.lat, kFplDecimals));
        xml.Element("lon", DegreesText(deg.lon, kFplDecimals));
        // An unnamed waypoint's comment is its made-up identifier, as it reads back.
        xml.Element("comment", name.empty() ? entry.identifier : Cut(LatinCaps(name, true), kMaxComment));
        if (!name.empty() && name != entry.identifier) KeepName(xml, name);
        xml.End();
    }
    xml.End();
    xml.Start("route");
    const std::string routeName = CleanText(route.name);
    xml.Element("route-name", Cut(LatinCaps(routeName, true), kMaxComment));
    xml.Element("flight-plan-index", "1");
    for (const std::string& identifier : routeIdentifiers) {
        xml.Start("route-point");
        xml.Element("waypoint-identifier", identifier);
        xml.Element("waypoint-type", kUserWaypoint);
        xml.Element("waypoint-country-code", "");
        xml.End();
    }
    if (!routeName.empty() && routeName != Cut(LatinCaps(routeName, true), kMaxComment)) KeepName(xml, routeName);
    xml.End();
    xml.End();
    TRouteWriting writing;
    writing.text = xml.Finish();
    return writing.text ? writing : NotWritten(fileName);
}

}  // namespace orvanta::routes::detail
