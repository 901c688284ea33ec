#include "charts/chart_area.h"

#include <algorithm>
#include <cmath>

namespace orvanta::charts {

namespace {

constexpr double kTurnDeg = 360.0;

bool Within(double value, double low, double high) { return std::isfinite(value) && value >= low && value <= high; }

}  // namespace

double AreaWidthDeg(const TChartArea& area) {
    const double width = area.east_deg - area.west_deg;
    return width > 0.0 ? width : width + kTurnDeg;
}

TChartArea ContinuousArea(const TChartArea& area) {
    TChartArea continuous = area;
    continuous.west_deg = area.west_deg >= 180.0 ? area.west_deg - kTurnDeg : area.west_deg;
    continuous.east_deg = continuous.west_deg + AreaWidthDeg(area);
    return continuous;
}

bool CheckArea(const TChartArea& area, TChartError& error) {
    if (!Within(area.south_deg, -90.0, 90.0) || !Within(area.north_deg, -90.0, 90.0)) {
        error = {"Широты границ области карты должны лежать от -90 до 90 градусов !",
                 "the latitudes of the chart area must lie between -90 and 90 degrees"};
        return false;
    }
    if (!(area.south_deg < area.north_deg)) {
        error = {"Южная граница области карты должна лежать южнее северной !",
                 "the south edge of the chart area must lie south of the north edge"};
        return false;
    }
    if (!Within(area.west_deg, -180.0, 180.0) || !Within(area.east_deg, -180.0, 180.0)) {
        error = {"Долготы границ области карты должны лежать от -180 до 180 градусов !",
                 "the longitudes of the chart area must lie between -180 and 180 degrees"};
        return false;
    }
    if (area.west_deg == area.east_deg || !(AreaWidthDeg(area) > 0.0)) {
        error = {"Западная и восточная границы области карты совпадают !",
                 "the west and east edges of the chart area are the same meridian"};
        return false;
    }
    return true;
}

std::vector<TLatLonDeg> InMapLongitudes(std::vector<TLatLonDeg> points) {
    const bool east = std::any_of(points.begin(), points.end(), [](const TLatLonDeg& p) { return p.lon > 180.0; });
    if (east)
        for (TLatLonDeg& p : points) p.lon -= kTurnDeg;
    return points;
}

}  // namespace orvanta::charts
