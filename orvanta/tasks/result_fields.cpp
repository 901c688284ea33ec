#include "tasks/result_fields.h"

#include <algorithm>
#include <array>

namespace orvanta {

namespace {

using TNames = std::vector<std::string_view>;

void Add(TNames& names, const TNames& more) { names.insert(names.end(), more.begin(), more.end()); }

TNames NamesOf(const TPointFieldNames& point) {
    return {point.latDeg, point.lonDeg, point.latText, point.lonText, point.declDeg};
}

TNames PointNames(int number) { return NamesOf(number == 1 ? kPoint1FieldNames : kPoint2FieldNames); }

TNames DistanceNames(int which, int unit) {
    TNames names{DistanceMetresName(which)};
    const std::string_view inUnit = DistanceUnitName(which, unit);
    if (!inUnit.empty()) names.push_back(inUnit);
    return names;
}

const TNames kResultPoint = NamesOf(kResultPointFieldNames);
const TNames kInverseAzimuths{"mag_az12_deg", "mag_az21_deg", "true_az12_deg", "true_az21_deg"};
const TNames kDistanceLines{"dist_m", "dist_nm", "dist_km", "dist_ft"};

TNames ArcNames(int count) {
    TNames names;
    for (int arc = 1; arc <= count; ++arc) {
        const TArcFieldNames& a = ArcFieldNames(arc);
        Add(names, {a.startLatDeg, a.startLonDeg, a.startText, a.centreLatDeg, a.centreLonDeg, a.centreText,
                    a.endLatDeg, a.endLonDeg, a.clockwise});
    }
    return names;
}

}  // namespace

const TArcFieldNames& ArcFieldNames(int arc) {
    static constexpr std::array<TArcFieldNames, 4> kArcs{{
        {"arc1_start_lat_deg", "arc1_start_lon_deg", "arc1_start_text", "arc1_centre_lat_deg", "arc1_centre_lon_deg",
         "arc1_centre_text", "arc1_end_lat_deg", "arc1_end_lon_deg", "arc1_clockwise"},
        {"arc2_start_lat_deg", "arc2_start_lon_deg", "arc2_start_text", "arc2_centre_lat_deg", "arc2_centre_lon_deg",
         "arc2_centre_text", "arc2_end_lat_deg", "arc2_end_lon_deg", "arc2_clockwise"},
        {"arc3_start_lat_deg", "arc3_start_lon_deg", "arc3_start_text", "arc3_centre_lat_deg", "arc3_centre_lon_deg",
         "arc3_centre_text", "arc3_end_lat_deg", "arc3_end_lon_deg", "arc3_clockwise"},
        {"arc4_start_lat_deg", "arc4_start_lon_deg", "arc4_start_text", "arc4_centre_lat_deg", "arc4_centre_lon_deg",
         "arc4_centre_text", "arc4_end_lat_deg", "arc4_end_lon_deg", "arc4_clockwise"},
    }};
    return kArcs[static_cast<std::size_t>(std::clamp(arc, 1, 4) - 1)];
}

std::string_view DistanceMetresName(int which) { return which == 0 ? "distance1_m" : "distance2_m"; }

std::string_view DistanceUnitName(int which, int unit) {
    static constexpr std::array<std::string_view, 4> kFirst{"", "distance1_km", "distance1_ft", "distance1_nm"};
    static constexpr std::array<std::string_view, 4> kSecond{"", "distance2_km", "distance2_ft", "distance2_nm"};
    if (unit < 0 || unit > 3) return {};
    return (which == 0 ? kFirst : kSecond)[static_cast<std::size_t>(unit)];
}

std::vector<std::string_view> ResultFieldNames(int task, int unit1, int unit2) {
    TNames names = PointNames(1);
    switch (task) {
        case 2:
            Add(names, PointNames(2));
            Add(names, kInverseAzimuths);
            Add(names, kDistanceLines);
            break;
        case 3:
            Add(names, DistanceNames(0, unit1));
            Add(names, {"azimuth_deg", "azimuth_true_deg"});
            Add(names, kResultPoint);
            Add(names, {"reverse_true_az_deg"});
            break;
        case 4:
            Add(names, PointNames(2));
            Add(names, DistanceNames(0, unit1));
            Add(names, kInverseAzimuths);
            Add(names, kResultPoint);
            break;
        case 5:
            Add(names, DistanceNames(0, unit1));
            Add(names, ArcNames(2));
            break;
        case 6:
            Add(names, PointNames(2));
            Add(names, DistanceNames(0, unit1));
            Add(names, {"angle_deg", "height_m", "height_ft"});
            break;
        case 7:
            Add(names, DistanceNames(0, unit1));
            Add(names, DistanceNames(1, unit2));
            Add(names, {"angle_deg", "azimuth_deg", "azimuth_true_deg"});
            Add(names, kResultPoint);
            break;
        case 8:
            Add(names, PointNames(2));
            Add(names, DistanceNames(0, unit1));
            Add(names, DistanceNames(1, unit2));
            Add(names, kDistanceLines);
            Add(names, {"glide_angle_deg"});
            break;
        case 9:
            Add(names, {"angle_deg"});
            Add(names, DistanceNames(0, unit1));
            Add(names, DistanceNames(1, unit2));
            Add(names, ArcNames(4));
            break;
        case 10:
            Add(names, PointNames(2));
            Add(names, {"azimuth_deg", "angle_deg", "course1_true_deg", "course2_true_deg"});
            Add(names, kResultPoint);
            break;
        default: break;
    }
    return names;
}

}  // namespace orvanta
