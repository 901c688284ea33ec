// Task 9: the boundary of a turned ellipse round point 1 as four arcs.
#include <cmath>

#include "tasks/boundary_notation.h"
#include "constructions/ellipse_boundary.h"
#include "tasks/construction_tasks.h"
#include "values/angle.h"

namespace orvanta {

namespace {

bool AllPointsFinite(const TEllipseBoundary& boundary)
{
    for (const TArcsecPoint& p : {boundary.JSW, boundary.JNW, boundary.JNE, boundary.JSE, boundary.CW, boundary.CN,
                                  boundary.CE, boundary.CS}) {
        if (!std::isfinite(p.lat) || !std::isfinite(p.lon)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool RunEllipseBoundaryTask(TCalcRun& run)
{
    TWindowOps& window = run.Window();
    // The turn is read straight from its edit: no echo, no history, no
    // magnetic correction.
    CAngle turn;
    if (!turn.Parse(window.EditText(TEditId::AzEdt1))) {
        window.ShowMessage("Ошибка при вводе угла !");
        return false;
    }
    double x_m = 0.0;
    double y_m = 0.0;
    if (!ReadDistance(window, 0, x_m) || !ReadDistance(window, 1, y_m)) {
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
        window.ShowMessage("Недопустимое значение дистанции !");
        return false;
    }

    run.AppendResultsHead();
    // Each point becomes the window's result point just before it is printed,
    // so that afterwards the result point is JNW.
    const auto keep = [&run](const TArcsecPoint& p) { return KeepAsResultPoint(run, run.PointTexts(p.lat, p.lon)); };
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
    return true;
}

}  // namespace orvanta
