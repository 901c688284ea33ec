#include "tasks/result_fields.h"

#include <algorithm>
#include <array>

#include "tasks/task_table.h"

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
    TNames names;
    if (!IsTaskNumber(task)) return PointNames(1);
    for (const TResultPart& part : TaskItem(task).results) {
        switch (part.group) {
            case TResultGroup::Named: names.push_back(part.name); break;
            case TResultGroup::Point1: Add(names, PointNames(1)); break;
            case TResultGroup::Point2: Add(names, PointNames(2)); break;
            case TResultGroup::Distance1: Add(names, DistanceNames(0, unit1)); break;
            case TResultGroup::Distance2: Add(names, DistanceNames(1, unit2)); break;
            case TResultGroup::InverseAzimuths: Add(names, kInverseAzimuths); break;
            case TResultGroup::DistanceLines: Add(names, kDistanceLines); break;
            case TResultGroup::ResultPoint: Add(names, kResultPoint); break;
            case TResultGroup::TwoArcs: Add(names, ArcNames(2)); break;
            case TResultGroup::FourArcs: Add(names, ArcNames(4)); break;
        }
    }
    return names;
}

}  // namespace orvanta
