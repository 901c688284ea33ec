// Task 9: the boundary of a turned ellipse round point 1 as four arcs.
#include <algorithm>
#include <cmath>

#include "constructions/ellipse_boundary.h"
#include "tasks/boundary_notation.h"
#include "tasks/construction_tasks.h"
#include "tasks/result_recording.h"
#include "values/angle.h"
#include "values/fixed_text.h"

namespace orvanta {

namespace {

bool AllPointsFinite(const TEllipseBoundary& boundary) {
    for (const TArcsecPoint& p :
         {boundary.JSW, boundary.JNW, boundary.JNE, boundary.JSE, boundary.CW, boundary.CN, boundary.CE, boundary.CS}) {
        if (!std::isfinite(p.lat) || !std::isfinite(p.lon)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool RunEllipseBoundaryTask(TCalcRun& run) {
    TRunOutput& output = run.Output();
    // The turn is read straight from row a: no echo, no history, no
    // magnetic correction.
    CAngle turn;
    if (!turn.Parse(run.Inputs().angle.text)) {
        run.Stop(TEditId::AzEdt1, "Ошибка при вводе угла !");
        return false;
    }
    RecordNumber(output, "angle_deg", turn.Value);
    double x_m = 0.0;
    double y_m = 0.0;
    if (!run.ReadDistance(0, x_m) || !run.ReadDistance(1, y_m)) {
        return false;
    }

    // A figure so thin that its arc centres lie too far away for the arcs to
    // keep to it is refused, with the ratio of semi-axes it could carry.
    const double farthestLimit_m = LargestArcCentreDistance_m(run.Point1().lat.Degrees());
    const double farthest_m = FarthestArcCentre_m(BuildEllipseFigure(x_m, y_m));
    if (std::isfinite(farthest_m) && farthest_m > farthestLimit_m) {
        const double longSemiAxis_m = std::max(x_m, y_m);
        run.Stop(TEditId::DistEdt1,
                 "Эллипс слишком вытянут: центры его дуг дальше " + FixedText(farthestLimit_m / 1000.0, 0) +
                     " км от центра. При большой полуоси " + FixedText(longSemiAxis_m / 1000.0, 1) +
                     " км отношение полуосей не более " +
                     FixedText(std::floor(LargestSemiAxisRatio(longSemiAxis_m, farthestLimit_m) * 10.0) / 10.0, 1) +
                     " : 1 !");
        return false;
    }

    TEllipseBoundary boundary;
    boundary.a = run.A();
    boundary.b = run.B();
    boundary.angle = turn.Value;
    boundary.centreLatDeg = run.Point1().lat.Degrees();
    boundary.centreLonDeg = run.Point1().lon.Degrees();
    boundary.X = x_m;
    boundary.Y = y_m;
    BuildEllipseBoundary(boundary);
    // Semi-axes the mapping cannot follow give no point to print.
    if (!AllPointsFinite(boundary)) {
        run.Stop(TEditId::DistEdt1, "Недопустимое значение дистанции !");
        return false;
    }

    run.AppendResultsHead();
    // Each point becomes the window's result point just before it is printed,
    // so that afterwards the result point is JNW.
    const auto keep = [&run](const TArcsecPoint& p) { return KeepAsResultPoint(run, p); };
    const std::string jnw = keep(boundary.JNW);
    const std::string cw = keep(boundary.CW);
    AppendFirstArc(run, jnw, cw);
    const std::string jsw = keep(boundary.JSW);
    const std::string cs = keep(boundary.CS);
    AppendArc(run, kBoundaryIndent + jsw, cs);
    const std::string jse = keep(boundary.JSE);
    const std::string ce = keep(boundary.CE);
    AppendArc(run, kBoundaryIndent + jse, ce);
    const std::string jne = keep(boundary.JNE);
    const std::string cn = keep(boundary.CN);
    AppendArc(run, kBoundaryIndent + jne, cn);
    run.Append(ValuePiece(kBoundaryIndent + keep(boundary.JNW), false));
    // The log's order runs round the west, south, east and north ends: on
    // the map that is counter-clockwise, whatever its turn word says.
    const auto record = [&output](int arc, const TArcsecPoint& start, const TArcsecPoint& centre,
                                  const TArcsecPoint& end, const std::string& startText,
                                  const std::string& centreText) {
        RecordArc(output, arc, start.lat, start.lon, centre.lat, centre.lon, end.lat, end.lon, startText, centreText,
                  false);
    };
    record(1, boundary.JNW, boundary.CW, boundary.JSW, jnw, cw);
    record(2, boundary.JSW, boundary.CS, boundary.JSE, jsw, cs);
    record(3, boundary.JSE, boundary.CE, boundary.JNE, jse, ce);
    record(4, boundary.JNE, boundary.CN, boundary.JNW, jne, cn);
    run.KeepFigure(boundary);
    return true;
}

}  // namespace orvanta
