#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "charts/declination_chart.h"
#include "fieldmodels/builtin_models.h"
#include "fieldmodels/magnetic_elements.h"
#include "meridox/meridox.h"

// The models, dates and areas the chart tests draw from.
namespace orvanta::charts::test {

inline const fieldmodels::TCalendarDate kChartDate{2026, 12, 15};

inline TChartField Igrf14Wgs84() {
    return TChartField(fieldmodels::TDatedModel(fieldmodels::Igrf14(), kChartDate),
                       EllipsoidFor(TEllipsoidChoice::Wgs84));
}

inline TChartField Wmm2025Krasovsky() {
    return TChartField(fieldmodels::TDatedModel(fieldmodels::Wmm2025(), kChartDate),
                       EllipsoidFor(TEllipsoidChoice::Krasovsky));
}

inline TChartField Builtin2005Krasovsky() { return TChartField(EllipsoidFor(TEllipsoidChoice::Krasovsky)); }

// Russia as the navigator charts it: 40..80°N, 20°E..170°W, across the 180th meridian.
inline constexpr TChartArea kRussia{40.0, 20.0, 80.0, -170.0};
// Round the north magnetic pole (85.9°N 139°E in 2026) and the north pole.
inline constexpr TChartArea kNorthCap{65.0, -180.0, 90.0, 180.0};
// Across the 180th meridian over the Bering Sea.
inline constexpr TChartArea kBeringSea{50.0, 160.0, 70.0, -150.0};

// The declination the model itself gives at a point, east positive, with
// the chart's model, date and ellipsoid (the chart's code not involved).
inline double ModelDeclination(const TChartField& field, double lat_deg, double lon_deg) {
    const TEllipsoid& e = field.Ellipsoid();
    if (!field.HasYearlyChange()) {
        double decl = 0.0;
        fnMV(lat_deg * 3600.0, (lon_deg > 180.0 ? lon_deg - 360.0 : lon_deg) * 3600.0, e.a_m, e.b_m, nullptr, &decl,
             nullptr);
        return decl;
    }
    const fieldmodels::TFieldModel& model =
        field.ModelName() == "IGRF-14" ? fieldmodels::Igrf14() : fieldmodels::Wmm2025();
    return fieldmodels::EvaluateModel(model, fieldmodels::DecimalYear(kChartDate),
                                      {lat_deg, lon_deg, fieldmodels::kEvaluationHeight_km, e.a_m, e.b_m})
        ->decl_deg;
}

// How far a declination lies from a level, degrees, across the ±180 cut.
inline double LevelMiss(double decl_deg, double level_deg) {
    return std::abs(std::remainder(decl_deg - level_deg, 360.0));
}

inline TDeclinationChart BuiltChart(const TChartRequest& request, const TChartField& field) {
    TDeclinationChart chart;
    TChartError error;
    EXPECT_TRUE(BuildDeclinationChart(request, field, chart, error)) << error.english;
    return chart;
}

}  // namespace orvanta::charts::test
