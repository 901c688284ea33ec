#include "charts/chart_field.h"

#include <utility>

#include "exports/ring_cut.h"
#include "meridox/meridox.h"

namespace orvanta::charts {

namespace {

constexpr double kArcsecPerDeg = 3600.0;

}  // namespace

TChartField::TChartField(const TEllipsoid& ellipsoid) : ellipsoid_(ellipsoid) {}

TChartField::TChartField(fieldmodels::TDatedModel model, const TEllipsoid& ellipsoid)
    : dated_(std::move(model)), ellipsoid_(ellipsoid) {}

TFieldSample TChartField::At(double lat_deg, double lon_deg) const {
    const double latArcsec = lat_deg * kArcsecPerDeg;
    const double lonArcsec = NormalLongitude(lon_deg) * kArcsecPerDeg;
    TFieldSample sample;
    if (!dated_) {
        fnMV(latArcsec, lonArcsec, ellipsoid_.a_m, ellipsoid_.b_m, nullptr, &sample.decl_deg, &sample.horizontal_nT);
        return sample;
    }
    const fieldmodels::TMagneticElements e = dated_->ElementsAt(latArcsec, lonArcsec, ellipsoid_.a_m, ellipsoid_.b_m);
    sample.decl_deg = e.decl_deg;
    sample.change_degPerYear = e.declChange_degPerYear;
    sample.horizontal_nT = e.horizontal_nT;
    return sample;
}

std::string TChartField::ModelName() const { return dated_ ? dated_->Model().name : "2005"; }

std::string TChartField::DateText() const { return dated_ ? fieldmodels::LogDateText(dated_->Date()) : std::string(); }

std::string TChartField::IsoDateText() const {
    return dated_ ? fieldmodels::IsoDateText(dated_->Date()) : std::string();
}

}  // namespace orvanta::charts
