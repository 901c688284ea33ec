// Task 10: the crossing of two courses, each given by a start point and an azimuth.
#include "constructions/course_intersection.h"
#include "tasks/construction_tasks.h"
#include "tasks/result_recording.h"
#include "tasks/field_items.h"
#include "tasks/task_table.h"

namespace orvanta {

namespace {

// Task pictures of the outcomes: the task's own, crossing behind point 1,
// crossing behind point 2. Parallel courses get the picture of two courses
// that do not meet ahead of their points.
constexpr int kPictureCrossing = TaskItem(10).picture;
constexpr int kPictureBehindPoint1 = 13;
constexpr int kPictureBehindPoint2 = 14;

int PictureOf(TCrossing outcome) {
    switch (outcome) {
        case TCrossing::Ahead: return kPictureCrossing;
        case TCrossing::BehindPoint2: return kPictureBehindPoint2;
        default: return kPictureBehindPoint1;
    }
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
    azimuth1Deg = TrueAzimuth(azimuth1Deg, window.ItemIndex(TChoiceId::AzBox) == kAzimuthMagnetic, p1.declDeg);
    azimuth2Deg = TrueAzimuth(azimuth2Deg, window.ItemIndex(TChoiceId::AzBox1) == kAzimuthMagnetic, p2.declDeg);
    RecordNumber(window, "course1_true_deg", azimuth1Deg);
    RecordNumber(window, "course2_true_deg", azimuth2Deg);

    TArcsecPoint crossing;
    const TCrossing outcome = IntersectCourses(p1.lat.ArcSeconds(), p1.lon.ArcSeconds(), azimuth1Deg, p2.lat.ArcSeconds(),
                                         p2.lon.ArcSeconds(), azimuth2Deg, run.A(), run.B(), crossing);
    window.LoadViewPicture(PictureOf(outcome));
    if (outcome == TCrossing::Parallel) {
        run.Append(ErrorLine(kParallelCoursesLine));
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
