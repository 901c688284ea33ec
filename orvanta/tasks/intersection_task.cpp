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

// Task pictures of the outcomes: the task's own, crossing behind point 1,
// crossing behind point 2. Courses that never meet, or meet only after
// circling the Earth or at a pole, keep the task's own picture: the other
// two say that the crossing lies behind a point, which is not so.
constexpr int kPictureCrossing = TaskItem(10).picture;
constexpr int kPictureBehindPoint1 = 13;
constexpr int kPictureBehindPoint2 = 14;

int PictureOf(TCrossing outcome) {
    switch (outcome) {
        case TCrossing::BehindPoint1: return kPictureBehindPoint1;
        case TCrossing::BehindPoint2: return kPictureBehindPoint2;
        default: return kPictureCrossing;
    }
}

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
    TWindowOps& window = run.Window();
    run.Append(SectionHead("* Азимуты :"));
    double azimuth1Deg = 0.0;
    double azimuth2Deg = 0.0;
    if (!ReadAngle(window, 0, azimuth1Deg) || !ReadAngle(window, 1, azimuth2Deg)) {
        return false;
    }
    const TRunPoint& p1 = run.Point1();
    const TRunPoint& p2 = run.Point2();
    const bool magnetic1 = window.ItemIndex(TChoiceId::AzBox) == kAzimuthMagnetic;
    const bool magnetic2 = window.ItemIndex(TChoiceId::AzBox1) == kAzimuthMagnetic;
    if ((magnetic1 && !run.MagneticAzimuthUsable(1)) || (magnetic2 && !run.MagneticAzimuthUsable(2))) {
        return false;
    }
    azimuth1Deg = TrueAzimuth(azimuth1Deg, magnetic1, p1.declDeg);
    azimuth2Deg = TrueAzimuth(azimuth2Deg, magnetic2, p2.declDeg);
    RecordNumber(window, "course1_true_deg", azimuth1Deg);
    RecordNumber(window, "course2_true_deg", azimuth2Deg);

    TArcsecPoint crossing;
    const TCrossing outcome =
        IntersectCourses(p1.lat.ArcSeconds(), p1.lon.ArcSeconds(), azimuth1Deg, p2.lat.ArcSeconds(),
                         p2.lon.ArcSeconds(), azimuth2Deg, run.A(), run.B(), crossing);
    window.LoadViewPicture(PictureOf(outcome));
    if (outcome == TCrossing::Parallel) {
        run.Append(ErrorLine(kParallelCoursesLine));
        return false;
    }
    if (outcome == TCrossing::BeyondTurn || outcome == TCrossing::AtPole) {
        run.Append(ErrorLine(FarCrossingLine(outcome, crossing, p1.lon.ArcSeconds())));
        return false;
    }
    if (outcome != TCrossing::Ahead) {
        run.Append(ErrorLine(kCrossingBehindLine));
        return false;
    }
    run.AppendResultsHead();
    run.WriteResultPoint(crossing.lat, crossing.lon);
    return true;
}

}  // namespace orvanta
