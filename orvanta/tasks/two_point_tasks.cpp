#include "tasks/two_point_tasks.h"

#include <meridox/meridox.h>

#include "tasks/print_format.h"
#include "tasks/result_recording.h"

namespace orvanta {

void AppendAzimuthLines(TCalcRun& run) {
    const TInverseResult& line = run.Inverse();
    const double magneticForward = MagneticAzimuth(line.az12Deg, run.Point1().declDeg);
    const double magneticReverse = MagneticAzimuth(line.az21Deg, run.Point2().declDeg);
    if (run.WantsLog()) {
        run.Append(LabelPiece("  мк "));
        run.Append(ValuePiece(run.MagneticAzimuthText(line.az12Deg, run.Point1(), "%-6.1lf"), false));
        run.Append(LabelPiece(" обр.мк "));
        run.Append(ValuePiece(run.MagneticAzimuthText(line.az21Deg, run.Point2(), "%.1lf"), true));
        run.Append(LabelPiece("  ик "));
        run.Append(ValuePiece(StrPrintf("%-6.1lf", line.az12Deg), false));
        run.Append(LabelPiece(" обр.ик "));
        run.Append(ValuePiece(StrPrintf("%.1lf", line.az21Deg), true));
    }
    TRunOutput& output = run.Output();
    RecordDeclinationNumber(output, "mag_az12_deg", magneticForward, run.Point1().declMeaningful);
    RecordDeclinationNumber(output, "mag_az21_deg", magneticReverse, run.Point2().declMeaningful);
    RecordNumber(output, "true_az12_deg", line.az12Deg);
    RecordNumber(output, "true_az21_deg", line.az21Deg);
}

bool RunAzimuthDistanceTask(TCalcRun& run) {
    AppendAzimuthLines(run);
    run.AppendDistanceLines(run.Inverse().dist_m);
    return true;
}

bool RunPointOnLineTask(TCalcRun& run) {
    AppendAzimuthLines(run);
    const TRunPoint& start = run.Point1();
    double latArcsec = 0.0;
    double lonArcsec = 0.0;
    double reverseDeg = 0.0;  // not shown by this task
    fnLatLon(start.lat.ArcSeconds(), start.lon.ArcSeconds(), run.Inverse().az12Deg, run.D1(), run.A(), run.B(),
             &latArcsec, &lonArcsec, &reverseDeg);
    run.WriteResultPoint(latArcsec, lonArcsec);
    return true;
}

}  // namespace orvanta
