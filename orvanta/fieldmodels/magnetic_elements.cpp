#include "fieldmodels/magnetic_elements.h"

#include <cmath>
#include <numbers>

namespace orvanta::fieldmodels {
namespace {

namespace field = meridox::field;

constexpr double kRadPerDeg = std::numbers::pi / 180.0;
constexpr double kDegPerRad = 180.0 / std::numbers::pi;

TMagneticElements ElementsAt(const TFieldModel& model, double year, const field::FieldPoint& point) {
    // The span's coefficients at its start and their yearly change; the
    // synthesis takes the coefficients at the date, as TFieldModel::At gives
    // them, term by term.
    const TModelSpan& span = model.SpanAt(year);
    const field::GaussTerms at_start{model.degree, span.g_nT.data(), span.h_nT.data()};
    const field::GaussTerms change{model.degree, span.gChange_nTPerYear.data(), span.hChange_nTPerYear.data()};
    const field::FieldWithChange b = field::main_field_with_change(point, at_start, change, year - span.startYear);
    TMagneticElements e{};
    e.north_nT = b.field.north_nT;
    e.east_nT = b.field.east_nT;
    e.down_nT = b.field.down_nT;
    // No overflow or underflow to guard against at field strengths.
    e.horizontal_nT = std::sqrt(e.north_nT * e.north_nT + e.east_nT * e.east_nT);
    e.total_nT = std::sqrt(e.horizontal_nT * e.horizontal_nT + e.down_nT * e.down_nT);
    e.decl_deg = field::declination_rad(e.north_nT, e.east_nT) * kDegPerRad;
    // The quadrant rules work with a shortened π; keep the result in range.
    if (e.decl_deg >= 180.0)
        e.decl_deg -= 360.0;
    else if (e.decl_deg < -180.0)
        e.decl_deg += 360.0;
    e.dip_deg = std::atan2(e.down_nT, e.horizontal_nT) * kDegPerRad;
    e.declChange_degPerYear = field::declination_change_rad(b.field, b.change_per_year) * kDegPerRad;
    return e;
}

}  // namespace

std::optional<TMagneticElements> EvaluateModel(const TFieldModel& model, double year, const TGeodeticPoint& point) {
    if (!model.Covers(year)) return std::nullopt;
    const double lat_rad = field::clear_of_pole_rad(point.lat_deg * kRadPerDeg);
    const field::FieldPoint at = field::geodetic_point(lat_rad, point.lon_deg * kRadPerDeg, point.height_km,
                                                       point.a_m * 0.001, point.b_m * 0.001);
    return ElementsAt(model, year, at);
}

std::optional<TMagneticElements> EvaluateModelGeocentric(const TFieldModel& model, double year, double colat_deg,
                                                         double lon_deg, double radius_km) {
    if (!model.Covers(year)) return std::nullopt;
    return ElementsAt(model, year, field::geocentric_point(colat_deg * kRadPerDeg, lon_deg * kRadPerDeg, radius_km));
}

}  // namespace orvanta::fieldmodels
