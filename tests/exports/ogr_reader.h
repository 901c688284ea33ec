#pragma once

#include <map>
#include <regex>
#include <sstream>
#include <string>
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

// Runs ogrinfo on `file`; `status` gets its exit status.
inline std::vector<TOgrFeature> ReadWithOgrinfo(const std::filesystem::path& file, int& status) {
    const std::string output = CommandOutput("ogrinfo -ro -al '" + file.string() + "' 2>&1", status);
    static const std::regex featureStart(R"(^OGRFeature\(.*\):\d+$)");
    static const std::regex field(R"(^  (\S+) \(([^)]*)\) = (.*)$)");
    static const std::regex geometry(R"(^  ([A-Z]+)( Z| M| ZM)? (\(.*|EMPTY)$)");
    std::vector<TOgrFeature> features;
    std::istringstream lines(output);
    std::string line;
    std::smatch match;
    while (std::getline(lines, line)) {
        if (std::regex_match(line, featureStart)) {
            features.emplace_back();
        } else if (!features.empty() && std::regex_match(line, match, field)) {
            features.back().fields[match[1]] = match[3];
        } else if (!features.empty() && std::regex_match(line, match, geometry)) {
            features.back().geometryType = match[1];
            features.back().rings = WktRings(match[3]);
        }
    }
    return features;
}

}  // namespace orvanta::test
