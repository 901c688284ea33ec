#pragma once

#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/PolygonArea.hpp>

#include "exports/wgs84_figure.h"

// What the export tests share: running the reference programs (cs2cs,
// ogrinfo), a scratch folder, and the geodesic checks of a figure's
// polygons with GeographicLib.
namespace orvanta::test {

// Standard output of a command line made by the test itself (fixed
// program names, file names from the scratch folder); `status` gets the
// exit status.
inline std::string CommandOutput(const std::string& command, int& status) {
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        status = -1;
        return output;
    }
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, got);
    const int raw = ::pclose(pipe);
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return output;
}

// A folder of its own under the system's temporary folder, removed at the end.
class TScratchFolder {
public:
    TScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvanta-exports-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    std::filesystem::path File(const std::string& name) const { return path_ / name; }
    bool Ok() const { return !path_.empty(); }

private:
    std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Geodesic distance (metres) on WGS 84.
inline double DistanceWgs84(const TLatLonDeg& p, const TLatLonDeg& q) {
    double s12 = 0.0;
    GeographicLib::Geodesic::WGS84().Inverse(p.lat, p.lon, q.lat, q.lon, s12);
    return s12;
}

// A circle or arc of a boundary: points at `radius_m` from `centre`.
struct TReferenceArc {
    TLatLonDeg centre;
    double radius_m = 0.0;
};

// The arcs of a figure as GeographicLib sees them: a whole circle, or each
// arc with the mean of its ends' distances from its centre.
inline std::vector<TReferenceArc> ReferenceArcs(const TWgs84Figure& figure) {
    if (figure.circleRadius_m) return {{figure.centre, *figure.circleRadius_m}};
    std::vector<TReferenceArc> arcs;
    for (const TWgs84Arc& arc : figure.arcs) {
        arcs.push_back({arc.centre, (DistanceWgs84(arc.centre, arc.start) + DistanceWgs84(arc.centre, arc.end)) / 2.0});
    }
    return arcs;
}

// How far (metres) a point lies from the nearest of the arcs' circles.
inline double DeviationFromArcs(const std::vector<TReferenceArc>& arcs, const TLatLonDeg& p) {
    double best = HUGE_VAL;
    for (const TReferenceArc& arc : arcs) best = std::min(best, std::abs(DistanceWgs84(arc.centre, p) - arc.radius_m));
    return best;
}

// The largest deviation from the arcs over every vertex of the rings and
// eight points along every edge, the edges taken straight in longitude and
// latitude as GeoJSON draws them. Edges along the 180th meridian, where a
// ring was cut, stand for no arc and are left out.
inline double WorstRingDeviation(const std::vector<TReferenceArc>& arcs,
                                 const std::vector<std::vector<TLatLonDeg>>& rings) {
    double worst = 0.0;
    for (const auto& ring : rings) {
        for (std::size_t k = 0; k + 1 < ring.size(); ++k) {
            const TLatLonDeg p = ring[k];
            const TLatLonDeg q = ring[k + 1];
            if (std::abs(p.lon) == 180.0 && std::abs(q.lon) == 180.0) continue;
            for (int step = 0; step < 8; ++step) {
                const double t = step / 8.0;
                const TLatLonDeg x{p.lat + t * (q.lat - p.lat), p.lon + t * (q.lon - p.lon)};
                worst = std::max(worst, DeviationFromArcs(arcs, x));
            }
        }
    }
    return worst;
}

// The area (square metres) enclosed by the rings on WGS 84.
inline double RingsArea(const std::vector<std::vector<TLatLonDeg>>& rings) {
    double total = 0.0;
    for (const auto& ring : rings) {
        GeographicLib::PolygonArea polygon(GeographicLib::Geodesic::WGS84());
        for (std::size_t k = 0; k + 1 < ring.size(); ++k) polygon.AddPoint(ring[k].lat, ring[k].lon);
        double perimeter = 0.0;
        double area = 0.0;
        polygon.Compute(false, true, perimeter, area);
        total += std::abs(area);
    }
    return total;
}

}  // namespace orvanta::test
