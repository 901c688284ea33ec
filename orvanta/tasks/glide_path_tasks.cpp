#include "tasks/glide_path_tasks.h"

#include <cmath>

#include <meridox/meridox.h>

#include "tasks/field_items.h"
#include "tasks/print_format.h"
#include "tasks/result_recording.h"
#include "values/angle.h"
#include "values/angle_constants.h"
#include "values/length_units.h"

namespace orvanta {
namespace {

bool IsLanding(const TCalcRun& run) { return !run.Inputs().takeoff; }

}  // namespace

bool ReadGlideAngle(TCalcRun& run, double& degrees) {
    if (!run.ReadAngle(1, degrees)) return false;
    if (degrees < kMinGlideAngleDeg || degrees > kMaxGlideAngleDeg) {
        run.Stop(TEditId::AzEdt1, "Ошибка при вводе угла наклона глиссады !");
        return false;
    }
    return true;
}

bool RunGlideHeightTask(TCalcRun& run) {
    TRunOutput& output = run.Output();
    double angleDeg = 0.0;
    if (!ReadGlideAngle(run, angleDeg)) return false;
    const double slope = std::tan(angleDeg * kGlideRadPerDeg);
    const double dist_m = run.Inverse().dist_m;
    const double height_m = IsLanding(run) ? run.D1() - slope * dist_m : run.D1() + slope * dist_m;
    run.Append(LabelPiece("  Нпол "));
    run.Append(ValuePiece(StrPrintf("%.2lfм %.2lfфт", height_m, height_m * kGlideHeightFeetPerMetre), true));
    RecordNumber(output, "height_m", height_m);
    RecordNumber(output, "height_ft", height_m * kGlideHeightFeetPerMetre);
    return true;
}

bool RunGlidePointTask(TCalcRun& run) {
    TRunOutput& output = run.Output();
    double angleDeg = 0.0;
    if (!ReadGlideAngle(run, angleDeg)) return false;
    double entered = 0.0;
    if (!run.ReadAngle(0, entered)) return false;
    const bool magnetic = run.Inputs().azimuth.refIndex == kAzimuthMagnetic;
    if (magnetic && !run.MagneticAzimuthUsable(1, TEditId::AzEdt)) return false;
    const double azimuth = TrueAzimuth(entered, magnetic, run.Point1().declDeg);
    RecordNumber(output, "azimuth_true_deg", azimuth);
    const double slope = std::tan(angleDeg * kGlideRadPerDeg);
    // Not checked: a negative or zero distance gives point 1 back from the library.
    const double dist_m = IsLanding(run) ? (run.D1() - run.D2()) / slope : (run.D2() - run.D1()) / slope;
    const TRunPoint& start = run.Point1();
    double latArcsec = 0.0;
    double lonArcsec = 0.0;
    double reverseDeg = 0.0;  // not shown by this task
    fnLatLon(start.lat.ArcSeconds(), start.lon.ArcSeconds(), azimuth, dist_m, run.A(), run.B(), &latArcsec, &lonArcsec,
             &reverseDeg);
    run.WriteResultPoint(latArcsec, lonArcsec);
    return true;
}

bool RunGlideAngleTask(TCalcRun& run) {
    const double dist_m = run.Inverse().dist_m;
    run.AppendDistanceLines(dist_m);
    const double rise_m = std::fabs(run.D2() - run.D1());
    CAngle angle;
    angle.SetRadians(std::atan2(rise_m, dist_m));
    for (const TAnglePrint kind : {TAnglePrint::Degrees, TAnglePrint::DegreesMinutesSeconds, TAnglePrint::Slope}) {
        run.Append(LabelPiece("  унг "));
        run.Append(ValuePiece(FormatAngle(angle.Value, kind), true));
    }
    RecordNumber(run.Output(), "glide_angle_deg", angle.Value);
    return true;
}

}  // namespace orvanta
