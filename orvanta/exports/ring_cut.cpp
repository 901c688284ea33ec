#include "exports/ring_cut.h"

#include <algorithm>
#include <cmath>

namespace orvanta {

namespace {

constexpr double kTurnDeg = 360.0;
constexpr double kAntimeridianDeg = 180.0;

// The vertex where the edge p-q meets the meridian lonDeg, straight in
// longitude and latitude.
TLatLonDeg CrossingAt(const TLatLonDeg& p, const TLatLonDeg& q, double lonDeg) {
    const double t = (lonDeg - p.lon) / (q.lon - p.lon);
    return {p.lat + t * (q.lat - p.lat), lonDeg};
}

// The part of a closed ring on one side of the meridian lonDeg: west of it
// (keepWest) or east of it. The ring must cross the meridian twice at most,
// as a convex figure does.
std::vector<TLatLonDeg> ClipAtMeridian(const std::vector<TLatLonDeg>& ring, double lonDeg, bool keepWest) {
    const auto inside = [&](const TLatLonDeg& p) { return keepWest ? p.lon <= lonDeg : p.lon >= lonDeg; };
    std::vector<TLatLonDeg> part;
    for (std::size_t k = 0; k + 1 < ring.size(); ++k) {
        const TLatLonDeg& p = ring[k];
        const TLatLonDeg& q = ring[k + 1];
        if (inside(p)) {
            part.push_back(p);
            if (!inside(q)) part.push_back(CrossingAt(p, q, lonDeg));
        } else if (inside(q)) {
            part.push_back(CrossingAt(p, q, lonDeg));
        }
    }
    if (!part.empty()) part.push_back(part.front());
    return part;
}

void ShiftLongitudes(std::vector<TLatLonDeg>& ring, double byDeg) {
    for (TLatLonDeg& p : ring) p.lon += byDeg;
}

}  // namespace

double NormalLongitude(double lonDeg) {
    const double normal = lonDeg - kTurnDeg * std::floor((lonDeg + kAntimeridianDeg) / kTurnDeg);
    // -180 and 180 are the same meridian; keep the east one for points given as 180.
    return normal == -kAntimeridianDeg && lonDeg > 0.0 ? kAntimeridianDeg : normal;
}

bool RingEnclosesPole(const std::vector<TLatLonDeg>& ring) {
    return ring.size() > 1 && std::abs(ring.back().lon - ring.front().lon) > kAntimeridianDeg;
}

double SignedDoubleArea(const std::vector<TLatLonDeg>& ring) {
    double area = 0.0;
    for (std::size_t k = 0; k + 1 < ring.size(); ++k) {
        area += ring[k].lon * ring[k + 1].lat - ring[k + 1].lon * ring[k].lat;
    }
    return area;
}

std::vector<std::vector<TLatLonDeg>> CutAtAntimeridian(std::vector<TLatLonDeg> ring) {
    if (ring.empty()) return {};
    if (SignedDoubleArea(ring) < 0.0) std::reverse(ring.begin(), ring.end());
    ShiftLongitudes(ring, NormalLongitude(ring.front().lon) - ring.front().lon);
    const auto [west, east] = std::minmax_element(
        ring.begin(), ring.end(), [](const TLatLonDeg& p, const TLatLonDeg& q) { return p.lon < q.lon; });
    if (east->lon > kAntimeridianDeg) {
        std::vector<TLatLonDeg> beyond = ClipAtMeridian(ring, kAntimeridianDeg, false);
        ShiftLongitudes(beyond, -kTurnDeg);
        return {ClipAtMeridian(ring, kAntimeridianDeg, true), beyond};
    }
    if (west->lon < -kAntimeridianDeg) {
        std::vector<TLatLonDeg> beyond = ClipAtMeridian(ring, -kAntimeridianDeg, true);
        ShiftLongitudes(beyond, kTurnDeg);
        return {ClipAtMeridian(ring, -kAntimeridianDeg, false), beyond};
    }
    return {ring};
}

}  // namespace orvanta
