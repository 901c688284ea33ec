// Task 5: the boundary of a circle round point 1, cut into two arcs at the
// points due east and due west of the centre.
#include <cmath>

#include <meridox/meridox.h>

#include "constructions/plane_mapping.h"
#include "tasks/boundary_notation.h"
#include "tasks/construction_tasks.h"
#include "tasks/result_recording.h"

namespace orvanta {

namespace {

// The end of the geodesic of length distance_m (metres) leaving point 1 at
// the true azimuth azimuthDeg (degrees).
TArcsecPoint PointFromCentre(const TCalcRun& run, double azimuthDeg, double distance_m) {
    const TRunPoint& centre = run.Point1();
    TArcsecPoint end;
    double reverseDeg = 0.0;
    fnLatLon(centre.lat.ArcSeconds(), centre.lon.ArcSeconds(), azimuthDeg, distance_m, run.A(), run.B(), &end.lat,
             &end.lon, &reverseDeg);
    return end;
}

bool IsFinitePoint(const TArcsecPoint& p) { return std::isfinite(p.lat) && std::isfinite(p.lon); }

}  // namespace

bool RunCircleBoundaryTask(TCalcRun& run) {
    TRunOutput& output = run.Output();
    double radius_m = 0.0;
    if (!run.ReadDistance(0, radius_m)) {
        return false;
    }
    const TArcsecPoint east = PointFromCentre(run, 90.0, radius_m);
    const TArcsecPoint west = PointFromCentre(run, 270.0, radius_m);
    // A radius the geodesy cannot follow gives no point to print.
    if (!IsFinitePoint(east) || !IsFinitePoint(west)) {
        run.Stop(TEditId::DistEdt, "Недопустимое значение дистанции !");
        return false;
    }

    run.AppendResultsHead();
    const std::string centreText = run.PointTexts(run.Point1()).Joined();
    const std::string eastText = KeepAsResultPoint(run, east);
    AppendFirstArc(run, eastText, centreText);
    run.Append(ValuePiece(kBoundaryIndent, false));
    AppendArc(run, run.PointTexts(west.lat, west.lon).Joined(), centreText);
    run.Append(ValuePiece(kBoundaryIndent + eastText, true));
    // East round the south to west, then west round the north back: clockwise.
    const TRunPoint& centre = run.Point1();
    const std::string westText = run.PointTexts(west.lat, west.lon).Joined();
    RecordArc(output, 1, east.lat, east.lon, centre.lat.ArcSeconds(), centre.lon.ArcSeconds(), west.lat, west.lon,
              eastText, centreText, true);
    RecordArc(output, 2, west.lat, west.lon, centre.lat.ArcSeconds(), centre.lon.ArcSeconds(), east.lat, east.lon,
              westText, centreText, true);
    run.KeepFigure(TCircleFigure{{centre.lat.ArcSeconds(), centre.lon.ArcSeconds()}, radius_m, east, west});
    return true;
}

}  // namespace orvanta
