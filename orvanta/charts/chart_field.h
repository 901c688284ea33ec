#pragma once

#include <optional>
#include <string>

#include "fieldmodels/dated_model.h"
#include "tasks/calc_run.h"

// The main-field model a chart is drawn from, evaluated as the calculation
// run evaluates it for a point: Meridox's built-in 2005 table or a dated
// model for its date, 5 km above the chosen ellipsoid.
namespace orvanta::charts {

// What a chart needs of the field at one point.
struct TFieldSample {
    double decl_deg = 0.0;           // declination, east positive, [-180, 180)
    double change_degPerYear = 0.0;  // its yearly change, east positive; 0 with the 2005 model
    double horizontal_nT = 0.0;      // horizontal intensity
};

class TChartField {
public:
    // The built-in 2005 table of fnMV: the field of 2005 whatever the date,
    // without a yearly change.
    explicit TChartField(const TEllipsoid& ellipsoid);
    // A dated model for its date.
    TChartField(fieldmodels::TDatedModel model, const TEllipsoid& ellipsoid);

    // The field at a latitude and longitude in degrees (the longitude may
    // lie beyond ±180: it is taken as the same meridian within -180 .. 180,
    // as a point typed into the window would be).
    TFieldSample At(double lat_deg, double lon_deg) const;

    // Whether the model gives a yearly change (a dated model does).
    bool HasYearlyChange() const { return dated_.has_value(); }
    const TEllipsoid& Ellipsoid() const { return ellipsoid_; }
    // "IGRF-14", "WMM2025", a file's own name; "2005" for the built-in table.
    std::string ModelName() const;
    // The date the field is for: "15.12.2026"; empty for the built-in table.
    std::string DateText() const;
    // The same as "2026-12-15"; empty for the built-in table.
    std::string IsoDateText() const;

private:
    std::optional<fieldmodels::TDatedModel> dated_;
    TEllipsoid ellipsoid_;
};

}  // namespace orvanta::charts
