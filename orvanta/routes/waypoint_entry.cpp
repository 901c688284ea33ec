#include "routes/waypoint_entry.h"

#include <cmath>

#include "routes/route_format_io.h"
#include "values/geo_point.h"

namespace orvanta::routes {
namespace {

std::string Trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    return std::string(text.substr(start, text.find_last_not_of(" \t") - start + 1));
}

template <typename Point>
std::optional<double> ArcsecOf(std::string_view text, double limitDeg) {
    const std::string trimmed = Trimmed(text);
    const auto deg = detail::DegreesNumber(trimmed);
    if (deg && std::fabs(*deg) <= limitDeg) return *deg * 3600.0;
    Point point;
    if (point.Parse(trimmed) == TParseResult::Valid) return point.ArcSeconds();
    return std::nullopt;
}

}  // namespace

std::optional<double> LatitudeArcsecOf(std::string_view text) { return ArcsecOf<CPntLat>(text, 90.0); }
std::optional<double> LongitudeArcsecOf(std::string_view text) { return ArcsecOf<CPntLon>(text, 180.0); }

navigation::TNavResult<TWaypoint> WaypointOf(const TWaypointEntry& entry, std::size_t number) {
    const std::string n = std::to_string(number);
    const std::string name = Trimmed(entry.name);
    if (auto fault = detail::NameFault(name))
        return navigation::TNavFailure{"Точка маршрута " + n + ": " + fault->russian + " !",
                                       "waypoint " + n + ": " + fault->english};
    const auto lat = LatitudeArcsecOf(entry.latText);
    if (!lat)
        return navigation::TNavFailure{"Ошибка при вводе широты точки маршрута " + n + " !",
                                       "bad latitude of waypoint " + n};
    const auto lon = LongitudeArcsecOf(entry.lonText);
    if (!lon)
        return navigation::TNavFailure{"Ошибка при вводе долготы точки маршрута " + n + " !",
                                       "bad longitude of waypoint " + n};
    return TWaypoint{name, *lat, *lon, {}, {}};
}

}  // namespace orvanta::routes
