#pragma once

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "reference_tools.h"

// Map files as GDAL's ogrinfo reads them: the features with their fields
// and the coordinates of their geometries.
namespace orvanta::test {

struct TOgrFeature {
    std::map<std::string, std::string> fields;   // field name as the driver names it, value as printed
    std::string geometryType;                    // POINT, POLYGON, MULTIPOLYGON, ...
    std::vector<std::vector<TLatLonDeg>> rings;  // every innermost coordinate list (one for a point)
};

// The innermost parenthesised lists of a WKT text, each tuple "x y [z]"
// read as longitude x and latitude y.
inline std::vector<std::vector<TLatLonDeg>> WktRings(const std::string& wkt) {
    std::vector<std::vector<TLatLonDeg>> rings;
    std::size_t open = wkt.find('(');
    while (open != std::string::npos) {
        const std::size_t next = wkt.find_first_of("()", open + 1);
        if (next == std::string::npos) break;
        if (wkt[next] == '(') {
            open = next;
            continue;
        }
        std::vector<TLatLonDeg> ring;
        std::istringstream tuples(wkt.substr(open + 1, next - open - 1));
        std::string tuple;
        while (std::getline(tuples, tuple, ',')) {
            std::istringstream numbers(tuple);
            TLatLonDeg p;
            if (numbers >> p.lon >> p.lat) ring.push_back(p);
        }
        rings.push_back(ring);
        open = wkt.find('(', next);
    }
    return rings;
}

// A geometry line of ogrinfo, "  POLYGON ((...))" or "  POINT Z (...)" or
// "  POINT EMPTY": its type and its WKT from the first parenthesis on.
inline bool GeometryLine(const std::string& line, std::string& type, std::string& wkt) {
    std::size_t end = 2;
    while (end < line.size() && line[end] >= 'A' && line[end] <= 'Z') ++end;
    if (line.compare(0, 2, "  ") != 0 || end == 2) return false;
    type = line.substr(2, end - 2);
    for (const std::string dimensions : {" ZM", " Z", " M"}) {
        if (line.compare(end, dimensions.size() + 2, dimensions + " (") == 0 ||
            line.compare(end, dimensions.size() + 6, dimensions + " EMPTY") == 0) {
            end += dimensions.size();
            break;
        }
    }
    // A coordinate or a nested list follows, never a field's "(String)".
    if (line.compare(end, 2, " (") == 0 && end + 2 < line.size() &&
        std::string_view("(-.0123456789").find(line[end + 2]) != std::string_view::npos) {
        wkt = line.substr(end + 1);
        return true;
    }
    if (line.compare(end, std::string::npos, " EMPTY") == 0) {
        wkt = "EMPTY";
        return true;
    }
    return false;
}

// Runs ogrinfo on `file`; `status` gets its exit status.
inline std::vector<TOgrFeature> ReadWithOgrinfo(const std::filesystem::path& file, int& status) {
    const std::string output = CommandOutput("ogrinfo -ro -al '" + file.string() + "' 2>&1", status);
    static const std::regex featureStart(R"(^OGRFeature\(.*\):\d+$)");
    static const std::regex field(R"(^  (\S+) \(([^)]*)\) = (.*)$)");
    std::vector<TOgrFeature> features;
    std::istringstream lines(output);
    std::string line;
    std::smatch match;
    std::string type;
    std::string wkt;
    while (std::getline(lines, line)) {
        // Geometry lines first and without a regex: they can be long
        // enough to exhaust the stack of std::regex's matcher.
        if (!features.empty() && GeometryLine(line, type, wkt)) {
            features.back().geometryType = type;
            features.back().rings = WktRings(wkt);
        } else if (std::regex_match(line, featureStart)) {
            features.emplace_back();
        } else if (!features.empty() && std::regex_match(line, match, field)) {
            features.back().fields[match[1]] = match[3];
        }
    }
    return features;
}

}  // namespace orvanta::test
