#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The one table of the ten tasks: what each reads, what the run does before
// its own steps, how the task shows in the menu, in the input column and in
// the picture view. The run (calc_run.cpp), the input column (task_layout.cpp)
// and the options of orvanta-calc (cli_options.cpp) all derive from it.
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
};

inline constexpr int kTaskCount = 10;

inline constexpr std::array<TTaskItem, kTaskCount> kTaskTable{{
    {.tag = 1,
     .caption = "Вычисление магнитного склонения по к-там точки",
     .imageIndex = 0,
     .shownInMenu = true,
     .picture = 1},
    {.tag = 2,
     .caption = "Вычисление азимута и дальности по к-там двух точек",
     .imageIndex = 1,
     .shownInMenu = true,
     .picture = 2,
     .inputs = {.point2 = true},
     .run = {.resultsHead = true, .solvesInverse = true}},
    {.tag = 3,
     .caption = "Вычисление к-нат точки по азимуту и дальности",
     .imageIndex = 2,
     .shownInMenu = true,
     .picture = 3,
     .inputs = {.azimuth = true, .distance = true},
     .run = {.resultPoint = true}},
    {.tag = 4,
     .caption = "Вычисление к-нат точки по дальности и к-там двух точек",
     .imageIndex = 3,
     .shownInMenu = true,
     .picture = 4,
     .inputs = {.point2 = true, .distance = true},
     .run = {.readsDistances = true, .resultsHead = true, .solvesInverse = true, .resultPoint = true}},
    {.tag = 5,
     .caption = "Граница-круг (две дуги)",
     .imageIndex = 4,
     .picture = 5,
     .inputs = {.distance = true},
     .run = {.resultPoint = true}},
    {.tag = 6,
     .caption = "Вычисление высоты пролета точки на глиссаде",
     .imageIndex = 15,
     .picture = 6,
     .inputs = {.point2 = true, .angle = true, .distance = true, .takeoff = true},
     .distanceCaptions = kHeightCaptions,
     .run = {.readsDistances = true, .resultsHead = true, .solvesInverse = true, .resultPoint = true}},
    {.tag = 7,
     .caption = "Вычисление к-нат точки по высотам и азимуту глиссады",
     .imageIndex = 16,
     .picture = 8,
     .inputs = {.azimuth = true, .angle = true, .distance = true, .distance2 = true, .takeoff = true},
     .distanceCaptions = kHeightCaptions,
     .run = {.readsDistances = true, .resultsHead = true, .resultPoint = true}},
    {.tag = 8,
     .caption = "Вычисление угла наклона глиссады по к-там и высотам точек",
     .imageIndex = 17,
     .picture = 10,
     .inputs = {.point2 = true, .distance = true, .distance2 = true},
     .distanceCaptions = kHeightCaptions,
     .run = {.readsDistances = true, .resultsHead = true, .solvesInverse = true, .resultPoint = true}},
    {.tag = 9,
     .caption = "Граница-эллипс (четыре дуги)",
     .imageIndex = 4,
     .picture = 11,
     .inputs = {.angle = true, .distance = true, .distance2 = true},
     .distanceCaptions = kSemiAxisCaptions,
     .run = {.resultPoint = true}},
    {.tag = 10,
     .caption = "Вычисление к-нат точки пересечения",
     .imageIndex = 18,
     .picture = 12,
     .inputs = {.point2 = true, .azimuth = true, .angle = true, .angleRef = true},
     .run = {.resultPoint = true}},
}};

// Whether a task number names a task (1..10).
constexpr bool IsTaskNumber(int task) { return task >= 1 && task <= kTaskCount; }

// The row of a task 1..10 (the caller checks IsTaskNumber).
constexpr const TTaskItem& TaskItem(int task) { return kTaskTable[static_cast<std::size_t>(task - 1)]; }

}  // namespace orvanta
