#include "exports/result_figure.h"

#include <type_traits>

namespace orvanta {

TMapFigure MapFigureOf(const TRunFigure& runFigure) {
    const TEllipsoid ellipsoid = EllipsoidFor(runFigure.ellipsoid);
    TMapFigure figure = std::visit(
        [&ellipsoid](const auto& shape) {
            using TShape = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<TShape, TCircleFigure>) {
                return CircleFigure(ellipsoid.a_m, ellipsoid.b_m, shape.centre, shape.radius_m, shape.east, shape.west);
            } else if constexpr (std::is_same_v<TShape, TEllipseBoundary>) {
                return EllipseFigure(shape);
            } else {
                return CrossingFigure(ellipsoid.a_m, ellipsoid.b_m, shape.point1, shape.point2, shape.crossing);
            }
        },
        runFigure.shape);
    figure.datum = DatumOf(runFigure.ellipsoid);
    return figure;
}

bool FigureOfRun(const TRunResult& result, TMapFigure& figure, TExportError& error) {
    if (result.figure) {
        figure = MapFigureOf(*result.figure);
        return true;
    }
    if (result.outcome == TRunOutcome::Completed) {
        error = {"Записать на карту можно только границы задач 5 и 9 и точку пересечения задачи 10",
                 "only the boundaries of tasks 5 and 9 and the crossing of task 10 can be exported"};
    } else {
        error = {"Нет результата для записи: сначала выполните расчёт задачи 5, 9 или 10",
                 "no result to export: run task 5, 9 or 10 first"};
    }
    return false;
}

}  // namespace orvanta
