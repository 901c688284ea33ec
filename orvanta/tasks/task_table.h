#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "constructions/course_intersection.h"
#include "tasks/construction_tasks.h"
#include "tasks/direct_task.h"
#include "tasks/glide_path_tasks.h"
#include "tasks/two_point_tasks.h"

// The one table of the ten tasks: what each reads, what the run does around
// its own steps and which function those are, how it echoes distances, what
// it records and what figure it leaves, how the task shows in the menu, in
// the input column and in the picture view. The run (calc_run.cpp), the
// input readers, the recorded field names (result_fields.cpp), the input
// column (task_layout.cpp), the map files and orvanta-calc's options and
// batch fields all derive from it; a build check (tests/task_numbers.cmake)
// keeps task numbers out of every other file.
namespace orvanta {

// The fields a task reads: the rows the input column shows and the options
// orvanta-calc accepts.
struct TTaskInputs {
    bool point2 = false;     // point 2: Pnt2Pnl; --point2
    bool azimuth = false;    // the azimuth row AzEdt, AzBox; --azimuth, --azimuth-ref
    bool angle = false;      // the second angle row AzEdt1; --angle
    bool angleRef = false;   // its direction choice AzBox1; --angle-ref
    bool distance = false;   // DistEdt, UnitBox; --distance, --unit
    bool distance2 = false;  // DistEdt1, UnitBox1; --distance2, --unit2
    bool takeoff = false;    // landing or take-off, appGrp; --takeoff
};

// The captions and hints of the two distance rows.
struct TDistanceCaptions {
    std::string_view label;   // DistLbl caption
    std::string_view hint;    // DistEdt hint
    std::string_view label2;  // DistLbl1 caption
    std::string_view hint2;   // DistEdt1 hint
};

// A range (and, unused, the second height); the heights of the glide path
// tasks; the semi-axes of the ellipse.
inline constexpr TDistanceCaptions kRangeCaptions{"L", "Дальность", "H'", "Высота пролета 2-ой точки"};
inline constexpr TDistanceCaptions kHeightCaptions{"H", "Высота пролета 1-ой точки", "H'", "Высота пролета 2-ой точки"};
inline constexpr TDistanceCaptions kSemiAxisCaptions{"X", "Полуось", "Y", "Полуось"};

// What the calculation run does for a task around the task's own steps.
struct TTaskRunSteps {
    bool readsDistances = false;  // D1 (and D2 with inputs.distance2) read right after the points
    bool resultsHead = false;     // "* Результаты :" written before the task's steps
    bool solvesInverse = false;   // point 1 to point 2 solved before the task's steps
    bool resultPoint = false;     // a completed run leaves a point the copy arrows take
};

// The task's own steps after the inputs of its row have been read; false on
// a stop. None for a task whose answer is point 1's section itself.
using TTaskSteps = bool (*)(TCalcRun& run);

// What a completed run leaves for the map files ("exportable" unless None).
enum class TFigureKind {
    None,
    Circle,    // a circle boundary round point 1
    Ellipse,   // an ellipse boundary round point 1
    Crossing,  // the crossing of the courses from point 1 and point 2
};

// How the distance rows are echoed in the log.
enum class TDistanceEcho {
    Distance,  // "  дист ‹entry›"
    Height,    // "  Нпол ‹entry›"
    None,      // read without an echo
};

// The pictures of the crossing's outcomes behind a point (0: the task has none).
struct TOutcomePictures {
    int behindPoint1 = 0;
    int behindPoint2 = 0;
};

// A part of what a completed run records, in order (tasks/result_fields.h):
// a group of fields, or one field by its name.
enum class TResultGroup {
    Named,            // the one field `name`
    Point1,           // the five fields of point 1
    Point2,           // the five fields of point 2
    Distance1,        // DistEdt's entry in metres, and in its unit unless metres
    Distance2,        // the same of DistEdt1
    InverseAzimuths,  // magnetic and true azimuths between the points
    DistanceLines,    // the distance in metres, nautical miles, kilometres, feet
    ResultPoint,      // the five fields of the result point
    TwoArcs,          // arcs 1 and 2 of a boundary
    FourArcs,         // arcs 1 to 4 of a boundary
};
struct TResultPart {
    TResultGroup group = TResultGroup::Named;
    std::string_view name = {};
};
constexpr TResultPart Named(std::string_view name) { return {TResultGroup::Named, name}; }

namespace task_results {
using G = TResultGroup;
inline constexpr TResultPart kDeclination[] = {{G::Point1}};
inline constexpr TResultPart kAzimuthDistance[] = {{G::Point1}, {G::Point2}, {G::InverseAzimuths}, {G::DistanceLines}};
inline constexpr TResultPart kDirect[] = {{G::Point1},          {G::Distance1},
                                          Named("azimuth_deg"), Named("azimuth_true_deg"),
                                          {G::ResultPoint},     Named("reverse_true_az_deg")};
inline constexpr TResultPart kPointOnLine[] = {
    {G::Point1}, {G::Point2}, {G::Distance1}, {G::InverseAzimuths}, {G::ResultPoint}};
inline constexpr TResultPart kCircle[] = {{G::Point1}, {G::Distance1}, {G::TwoArcs}};
inline constexpr TResultPart kGlideHeight[] = {{G::Point1},        {G::Point2},       {G::Distance1},
                                               Named("angle_deg"), Named("height_m"), Named("height_ft")};
inline constexpr TResultPart kGlidePoint[] = {{G::Point1},        {G::Distance1},       {G::Distance2},
                                              Named("angle_deg"), Named("azimuth_deg"), Named("azimuth_true_deg"),
                                              {G::ResultPoint}};
inline constexpr TResultPart kGlideAngle[] = {{G::Point1},    {G::Point2},        {G::Distance1},
                                              {G::Distance2}, {G::DistanceLines}, Named("glide_angle_deg")};
inline constexpr TResultPart kEllipse[] = {
    {G::Point1}, Named("angle_deg"), {G::Distance1}, {G::Distance2}, {G::FourArcs}};
inline constexpr TResultPart kCrossing[] = {{G::Point1},
                                            {G::Point2},
                                            Named("azimuth_deg"),
                                            Named("angle_deg"),
                                            Named("course1_true_deg"),
                                            Named("course2_true_deg"),
                                            {G::ResultPoint}};
}  // namespace task_results

// One task.
struct TTaskItem {
    int tag = 0;               // task number 1..10, also its position in the menu ZadMenu + 1
    std::string_view caption;  // menu item and title above the log (UTF-8)
    int imageIndex = 0;        // index in the image list ILst
    bool shownInMenu = false;  // tasks 5 to 10 are built in but hidden
    int picture = 0;           // picture number in the view; with inputs.takeoff the landing one
    TTaskInputs inputs = {};
    TDistanceCaptions distanceCaptions = kRangeCaptions;
    TTaskRunSteps run = {};
    TTaskSteps steps = nullptr;
    TDistanceEcho distanceEcho = TDistanceEcho::Distance;
    TFigureKind figure = TFigureKind::None;
    TOutcomePictures outcomePictures = {};
    std::span<const TResultPart> results;
};

inline constexpr int kTaskCount = 10;

inline constexpr std::array<TTaskItem, kTaskCount> kTaskTable{{
    {.tag = 1,
     .caption = "Вычисление магнитного склонения по к-там точки",
     .imageIndex = 0,
     .shownInMenu = true,
     .picture = 1,
     .results = task_results::kDeclination},
    {.tag = 2,
     .caption = "Вычисление азимута и дальности по к-там двух точек",
     .imageIndex = 1,
     .shownInMenu = true,
     .picture = 2,
     .inputs = {.point2 = true},
     .run = {.resultsHead = true, .solvesInverse = true},
     .steps = RunAzimuthDistanceTask,
     .results = task_results::kAzimuthDistance},
    {.tag = 3,
     .caption = "Вычисление к-нат точки по азимуту и дальности",
     .imageIndex = 2,
     .shownInMenu = true,
     .picture = 3,
     .inputs = {.azimuth = true, .distance = true},
     .run = {.resultPoint = true},
     .steps = RunDirectTask,
     .results = task_results::kDirect},
    {.tag = 4,
     .caption = "Вычисление к-нат точки по дальности и к-там двух точек",
     .imageIndex = 3,
     .shownInMenu = true,
     .picture = 4,
     .inputs = {.point2 = true, .distance = true},
     .run = {.readsDistances = true, .resultsHead = true, .solvesInverse = true, .resultPoint = true},
     .steps = RunPointOnLineTask,
     .results = task_results::kPointOnLine},
    {.tag = 5,
     .caption = "Граница-круг (две дуги)",
     .imageIndex = 4,
     .picture = 5,
     .inputs = {.distance = true},
     .run = {.resultPoint = true},
     .steps = RunCircleBoundaryTask,
     .figure = TFigureKind::Circle,
     .results = task_results::kCircle},
    {.tag = 6,
     .caption = "Вычисление высоты пролета точки на глиссаде",
     .imageIndex = 15,
     .picture = 6,
     .inputs = {.point2 = true, .angle = true, .distance = true, .takeoff = true},
     .distanceCaptions = kHeightCaptions,
     .run = {.readsDistances = true, .resultsHead = true, .solvesInverse = true, .resultPoint = true},
     .steps = RunGlideHeightTask,
     .distanceEcho = TDistanceEcho::Height,
     .results = task_results::kGlideHeight},
    {.tag = 7,
     .caption = "Вычисление к-нат точки по высотам и азимуту глиссады",
     .imageIndex = 16,
     .picture = 8,
     .inputs = {.azimuth = true, .angle = true, .distance = true, .distance2 = true, .takeoff = true},
     .distanceCaptions = kHeightCaptions,
     .run = {.readsDistances = true, .resultsHead = true, .resultPoint = true},
     .steps = RunGlidePointTask,
     .distanceEcho = TDistanceEcho::Height,
     .results = task_results::kGlidePoint},
    {.tag = 8,
     .caption = "Вычисление угла наклона глиссады по к-там и высотам точек",
     .imageIndex = 17,
     .picture = 10,
     .inputs = {.point2 = true, .distance = true, .distance2 = true},
     .distanceCaptions = kHeightCaptions,
     .run = {.readsDistances = true, .resultsHead = true, .solvesInverse = true, .resultPoint = true},
     .steps = RunGlideAngleTask,
     .distanceEcho = TDistanceEcho::Height,
     .results = task_results::kGlideAngle},
    {.tag = 9,
     .caption = "Граница-эллипс (четыре дуги)",
     .imageIndex = 4,
     .picture = 11,
     .inputs = {.angle = true, .distance = true, .distance2 = true},
     .distanceCaptions = kSemiAxisCaptions,
     .run = {.resultPoint = true},
     .steps = RunEllipseBoundaryTask,
     .distanceEcho = TDistanceEcho::None,
     .figure = TFigureKind::Ellipse,
     .results = task_results::kEllipse},
    {.tag = 10,
     .caption = "Вычисление к-нат точки пересечения",
     .imageIndex = 18,
     .picture = 12,
     .inputs = {.point2 = true, .azimuth = true, .angle = true, .angleRef = true},
     .run = {.resultPoint = true},
     .steps = RunIntersectionTask,
     .figure = TFigureKind::Crossing,
     .outcomePictures = {.behindPoint1 = 13, .behindPoint2 = 14},
     .results = task_results::kCrossing},
}};

// Whether a task number names a task (1..10).
constexpr bool IsTaskNumber(int task) { return task >= 1 && task <= kTaskCount; }

// The row of a task 1..10 (the caller checks IsTaskNumber).
constexpr const TTaskItem& TaskItem(int task) { return kTaskTable[static_cast<std::size_t>(task - 1)]; }

// The row of the task that leaves the figure `kind` (the first such row).
constexpr const TTaskItem& TaskWithFigure(TFigureKind kind) {
    for (const TTaskItem& item : kTaskTable) {
        if (item.figure == kind) return item;
    }
    return kTaskTable.front();
}

// What a task reads and what figure it leaves, without its step function:
// the option and batch readers look these up, and so do not bring the code
// of every task into a program (or fuzz target) that only reads options.
struct TTaskFacts {
    TTaskInputs inputs;
    TFigureKind figure = TFigureKind::None;
};
inline constexpr std::array<TTaskFacts, kTaskCount> kTaskFacts = [] {
    std::array<TTaskFacts, kTaskCount> facts{};
    for (std::size_t i = 0; i < facts.size(); ++i) facts[i] = {kTaskTable[i].inputs, kTaskTable[i].figure};
    return facts;
}();

// The facts of a task 1..10 (the caller checks IsTaskNumber).
constexpr const TTaskFacts& TaskFacts(int task) { return kTaskFacts[static_cast<std::size_t>(task - 1)]; }

// Whether a completed run of the task leaves a figure for the map files.
constexpr bool IsExportable(int task) { return IsTaskNumber(task) && TaskFacts(task).figure != TFigureKind::None; }

// The picture of an outcome of intersecting the courses: the crossing
// task's own, or its picture of a crossing behind point 1 or point 2.
// Courses that never meet, or meet only after circling the Earth or at a
// pole, keep the task's own picture: the other two say that the crossing
// lies behind a point, which is not so.
constexpr int CrossingPicture(TCrossing outcome) {
    const TTaskItem& crossingTask = TaskWithFigure(TFigureKind::Crossing);
    switch (outcome) {
        case TCrossing::BehindPoint1: return crossingTask.outcomePictures.behindPoint1;
        case TCrossing::BehindPoint2: return crossingTask.outcomePictures.behindPoint2;
        default: return crossingTask.picture;
    }
}

}  // namespace orvanta
