// Task 10: the crossing of two courses, each given by a start point and an azimuth.
#include <cmath>
#include <string>

#include "constructions/course_intersection.h"
#include "tasks/construction_tasks.h"
#include "tasks/field_items.h"
#include "tasks/print_format.h"
#include "tasks/result_recording.h"
#include "tasks/task_table.h"

namespace orvanta {

namespace {

// The red line of courses that meet only far away: how many degrees of
// longitude from point 1 and in which direction, or at which pole.
std::string FarCrossingLine(TCrossing outcome, const TArcsecPoint& crossing, double lon1Sec) {
    if (outcome == TCrossing::AtPole) {
        return crossing.lat > 0.0 ? kCrossingAtNorthPoleLine : kCrossingAtSouthPoleLine;
    }
    const double spanDeg = (crossing.lon - lon1Sec) / 3600.0;
    return StrPrintf(kCrossingBeyondTurnFormat, std::fabs(spanDeg), spanDeg > 0.0 ? "востоку" : "западу");
}

}  // namespace

bool RunIntersectionTask(TCalcRun& run) {
    TRunOutput& output = run.Output();
    run.Append(SectionHead("* Азимуты :"));
    double azimuth1Deg = 0.0;
    double azimuth2Deg = 0.0;
    if (!run.ReadAngle(0, azimuth1Deg) || !run.ReadAngle(1, azimuth2Deg)) {
        return false;
    }
    const TRunPoint& p1 = run.Point1();
    const TRunPoint& p2 = run.Point2();
    const bool magnetic1 = run.Inputs().azimuth.refIndex == kAzimuthMagnetic;
    const bool magnetic2 = run.Inputs().angle.refIndex == kAzimuthMagnetic;
    // Both courses are read before either is checked: a stop names the
    // second course's edit, the one read last.
    if ((magnetic1 && !run.MagneticAzimuthUsable(1, TEditId::AzEdt1)) ||
        (magnetic2 && !run.MagneticAzimuthUsable(2, TEditId::AzEdt1))) {
        return false;
    }
    azimuth1Deg = TrueAzimuth(azimuth1Deg, magnetic1, p1.declDeg);
    azimuth2Deg = TrueAzimuth(azimuth2Deg, magnetic2, p2.declDeg);
    RecordNumber(output, "course1_true_deg", azimuth1Deg);
    RecordNumber(output, "course2_true_deg", azimuth2Deg);

    TArcsecPoint crossing;
    const TCrossing outcome =
        IntersectCourses(p1.lat.ArcSeconds(), p1.lon.ArcSeconds(), azimuth1Deg, p2.lat.ArcSeconds(),
                         p2.lon.ArcSeconds(), azimuth2Deg, run.A(), run.B(), crossing);
    run.Window().LoadViewPicture(CrossingPicture(outcome));
    run.KeepCrossing(outcome);
    if (outcome == TCrossing::Parallel) {
        run.StopWithLogLine(kParallelCoursesLine);
        return false;
    }
    if (outcome == TCrossing::BeyondTurn || outcome == TCrossing::AtPole) {
        run.StopWithLogLine(FarCrossingLine(outcome, crossing, p1.lon.ArcSeconds()));
        return false;
    }
    if (outcome != TCrossing::Ahead) {
        run.StopWithLogLine(kCrossingBehindLine);
        return false;
    }
    run.AppendResultsHead();
    run.WriteResultPoint(crossing.lat, crossing.lon);
    run.KeepFigure(TCrossingFigure{{p1.lat.ArcSeconds(), p1.lon.ArcSeconds()},
                                   {p2.lat.ArcSeconds(), p2.lon.ArcSeconds()},
                                   {crossing.lat, crossing.lon}});
    return true;
}

}  // namespace orvanta
