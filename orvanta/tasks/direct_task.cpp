#include "tasks/direct_task.h"

#include <meridox/meridox.h>

#include "tasks/field_items.h"
#include "tasks/print_format.h"
#include "tasks/result_recording.h"

namespace orvanta {

bool RunDirectTask(TCalcRun& run) {
    TRunOutput& output = run.Output();
    double dist_m = 0.0;
    if (!run.ReadDistance(0, dist_m)) return false;
    if (dist_m < kDirectTaskMinDistance_m) {
        run.Stop(TEditId::DistEdt, "Дистанция меньше минимально допустимой (100м) для данного алгоритма!");
        return false;
    }
    double entered = 0.0;
    if (!run.ReadAngle(0, entered)) return false;
    const bool magnetic = run.Inputs().azimuth.refIndex == kAzimuthMagnetic;
    if (magnetic && !run.MagneticAzimuthUsable(1, TEditId::AzEdt)) return false;
    const double azimuth = TrueAzimuth(entered, magnetic, run.Point1().declDeg);
    run.Append(LabelPiece("  ик "));
    run.Append(ValuePiece(StrPrintf("%.1lf", azimuth), true));
    RecordNumber(output, "azimuth_true_deg", azimuth);

    run.AppendResultsHead();
    const TRunPoint& start = run.Point1();
    double latArcsec = 0.0;
    double lonArcsec = 0.0;
    double reverseDeg = 0.0;
    fnLatLon(start.lat.ArcSeconds(), start.lon.ArcSeconds(), azimuth, dist_m, run.A(), run.B(), &latArcsec, &lonArcsec,
             &reverseDeg);
    run.WriteResultPoint(latArcsec, lonArcsec);
    run.Append(LabelPiece("  обр.ик "));
    run.Append(ValuePiece(StrPrintf("%.1lf", reverseDeg), true));
    RecordNumber(output, "reverse_true_az_deg", reverseDeg);
    return true;
}

}  // namespace orvanta
