#include "exports/result_figure.h"

#include <optional>
#include <string_view>

#include "tasks/calc_run.h"

namespace orvanta {

namespace {

constexpr double kArcsecPerDeg = 3600.0;

std::optional<double> NumberOf(const std::vector<TResultField>& results, std::string_view name) {
    for (const TResultField& field : results) {
        if (field.name == name && !field.isText) return field.number;
    }
    return std::nullopt;
}

}  // namespace

bool FigureFromResults(int task, TEllipsoidChoice ellipsoidChoice, const std::vector<TResultField>& results,
                       TMapFigure& figure, TExportError& error) {
    const TEllipsoid ellipsoid = EllipsoidFor(ellipsoidChoice);
    const auto number = [&](std::string_view name) { return NumberOf(results, name); };
    const auto lat1 = number("lat1_deg");
    const auto lon1 = number("lon1_deg");
    const TExportError missing{"Нет результата для записи: сначала выполните расчёт задачи 5, 9 или 10",
                               "no result to export: run task 5, 9 or 10 first"};
    if (!lat1 || !lon1) {
        error = missing;
        return false;
    }
    const TArcsecPoint point1{*lat1 * kArcsecPerDeg, *lon1 * kArcsecPerDeg};
    if (task == 5) {
        const auto radius = number("distance1_m");
        if (!radius) {
            error = missing;
            return false;
        }
        figure = CircleFigure(ellipsoid.a_m, ellipsoid.b_m, point1, *radius);
        return true;
    }
    if (task == 9) {
        const auto angle = number("angle_deg");
        const auto x = number("distance1_m");
        const auto y = number("distance2_m");
        if (!angle || !x || !y) {
            error = missing;
            return false;
        }
        TEllipseBoundary boundary;
        boundary.a = ellipsoid.a_m;
        boundary.b = ellipsoid.b_m;
        boundary.angle = *angle;
        boundary.centreLatDeg = *lat1;
        boundary.centreLonDeg = *lon1;
        boundary.X = *x;
        boundary.Y = *y;
        BuildEllipseBoundary(boundary);
        figure = EllipseFigure(boundary);
        return true;
    }
    if (task == 10) {
        const auto lat2 = number("lat2_deg");
        const auto lon2 = number("lon2_deg");
        const auto crossingLat = number("result_lat_deg");
        const auto crossingLon = number("result_lon_deg");
        if (!lat2 || !lon2 || !crossingLat || !crossingLon) {
            error = missing;
            return false;
        }
        figure = CrossingFigure(ellipsoid.a_m, ellipsoid.b_m, point1, {*lat2 * kArcsecPerDeg, *lon2 * kArcsecPerDeg},
                                {*crossingLat * kArcsecPerDeg, *crossingLon * kArcsecPerDeg});
        return true;
    }
    error = {"Записать на карту можно только границы задач 5 и 9 и точку пересечения задачи 10",
             "only the boundaries of tasks 5 and 9 and the crossing of task 10 can be exported"};
    return false;
}

}  // namespace orvanta
