// The input column of every task: rows, panel heights, distance captions and
// pictures, as the window has always shown them.
#include "tasks/task_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tasks/task_table.h"

namespace orvanta {
namespace {

constexpr const char* kRange = "Дальность";
constexpr const char* kHeight1 = "Высота пролета 1-ой точки";
constexpr const char* kHeight2 = "Высота пролета 2-ой точки";
constexpr const char* kSemiAxis = "Полуось";

struct TLayoutCase {
    int task;
    bool point2;
    int pnt1Height;
    bool azimPanel;
    int azimHeight;
    bool angleRowA;
    bool angleRowSmall;
    int angleRowSmallTop;
    bool azBox1;
    bool distPanel;
    int distHeight;
    bool distRow2;
    const char* distLabel;
    const char* distHint;
    const char* dist1Label;
    const char* dist1Hint;
    bool landingChoice;
    int landingPicture;  // PictureNumber(0)
    int takeoffPicture;  // PictureNumber(1)
};

// clang-format off
const TLayoutCase kLayouts[] = {
    // task pt2  pnt1  azimP  azimH rowA   small  top  box1   distP  distH row2
    {1,  false, 63,  false, 30, false, false, 33, false, false, 30, false, "L", kRange,    "H'", kHeight2,  false, 1,  1},
    {2,  true,  126, false, 30, false, false, 33, false, false, 30, false, "L", kRange,    "H'", kHeight2,  false, 2,  2},
    {3,  false, 63,  true,  30, true,  false, 33, false, true,  30, false, "L", kRange,    "H'", kHeight2,  false, 3,  3},
    {4,  true,  126, false, 30, false, false, 33, false, true,  30, false, "L", kRange,    "H'", kHeight2,  false, 4,  4},
    {5,  false, 63,  false, 30, false, false, 33, false, true,  30, false, "L", kRange,    "H'", kHeight2,  false, 5,  5},
    {6,  true,  126, true,  30, false, true,  4,  false, true,  30, false, "H", kHeight1,  "H'", kHeight2,  true,  6,  7},
    {7,  false, 63,  true,  59, true,  true,  33, false, true,  65, true,  "H", kHeight1,  "H'", kHeight2,  true,  8,  9},
    {8,  true,  126, false, 30, false, false, 33, false, true,  65, true,  "H", kHeight1,  "H'", kHeight2,  false, 10, 10},
    {9,  false, 63,  true,  30, false, true,  4,  false, true,  65, true,  "X", kSemiAxis, "Y",  kSemiAxis, false, 11, 11},
    {10, true,  126, true,  59, true,  true,  33, true,  false, 30, false, "L", kRange,    "H'", kHeight2,  false, 12, 12},
};
// clang-format on

TEST(TaskLayout, EveryTaskShowsItsRows) {
    for (const TLayoutCase& c : kLayouts) {
        SCOPED_TRACE("task " + std::to_string(c.task));
        const TTaskLayout layout = TaskLayout(c.task);
        EXPECT_EQ(layout.point2, c.point2);
        EXPECT_EQ(layout.pnt1Height, c.pnt1Height);
        EXPECT_EQ(layout.azimPanel, c.azimPanel);
        EXPECT_EQ(layout.azimHeight, c.azimHeight);
        EXPECT_EQ(layout.angleRowA, c.angleRowA);
        EXPECT_EQ(layout.angleRowSmall, c.angleRowSmall);
        EXPECT_EQ(layout.angleRowSmallTop, c.angleRowSmallTop);
        EXPECT_EQ(layout.azBox1, c.azBox1);
        EXPECT_EQ(layout.distPanel, c.distPanel);
        EXPECT_EQ(layout.distHeight, c.distHeight);
        EXPECT_EQ(layout.distRow2, c.distRow2);
        EXPECT_EQ(layout.distLabel, c.distLabel);
        EXPECT_EQ(layout.distHint, c.distHint);
        EXPECT_EQ(layout.dist1Label, c.dist1Label);
        EXPECT_EQ(layout.dist1Hint, c.dist1Hint);
        EXPECT_EQ(layout.landingChoice, c.landingChoice);
        EXPECT_EQ(layout.PictureNumber(0), c.landingPicture);
        EXPECT_EQ(layout.PictureNumber(1), c.takeoffPicture);
    }
}

TEST(TaskLayout, TaskOutsideTheRangeGetsTaskOne) {
    for (const int task : {0, -3, 11, 42}) {
        const TTaskLayout outside = TaskLayout(task);
        EXPECT_EQ(outside.point2, false) << task;
        EXPECT_EQ(outside.distPanel, false) << task;
        EXPECT_EQ(outside.PictureNumber(0), 1) << task;
    }
}

// ---- properties of the task table ------------------------------------------

bool HasPart(const TTaskItem& item, TResultGroup group, std::string_view name = {}) {
    for (const TResultPart& part : item.results) {
        if (part.group == group && part.name == name) return true;
    }
    return false;
}

// Rows in the order of their numbers; every picture number from 1 up is
// shown by exactly one task and case, none left out.
TEST(TaskTable, RowsAreNumberedInOrderAndThePicturesCountUpWithoutGaps) {
    std::vector<int> pictures;
    for (int task = 1; IsTaskNumber(task); ++task) {
        const TTaskItem& item = TaskItem(task);
        EXPECT_EQ(item.tag, task);
        pictures.push_back(item.picture);
        if (item.inputs.takeoff) pictures.push_back(item.picture + 1);
        for (const int outcome : {item.outcomePictures.behindPoint1, item.outcomePictures.behindPoint2}) {
            if (outcome != 0) pictures.push_back(outcome);
        }
    }
    std::sort(pictures.begin(), pictures.end());
    for (std::size_t k = 0; k < pictures.size(); ++k) EXPECT_EQ(pictures[k], static_cast<int>(k) + 1);
}

// The facts of a row agree with each other: what the run reads is what the
// column shows, the echo of the distance rows follows their captions, what
// the run records follows its inputs and its figure.
TEST(TaskTable, EachRowsFactsAgree) {
    int figures = 0;
    for (int task = 1; IsTaskNumber(task); ++task) {
        SCOPED_TRACE("task " + std::to_string(task));
        const TTaskItem& item = TaskItem(task);
        const TTaskInputs& in = item.inputs;
        EXPECT_TRUE(!in.distance2 || in.distance);
        EXPECT_TRUE(!in.angleRef || in.angle);
        EXPECT_TRUE(!item.run.readsDistances || in.distance);
        EXPECT_TRUE(!item.run.solvesInverse || in.point2);
        // A task without its own steps answers with point 1's section alone.
        EXPECT_EQ(item.steps == nullptr, !in.point2 && !in.azimuth && !in.angle && !in.distance);

        const bool heights = item.distanceCaptions.hint == kHeightCaptions.hint;
        const bool semiAxes = item.distanceCaptions.hint == kSemiAxisCaptions.hint;
        EXPECT_EQ(item.distanceEcho == TDistanceEcho::Height, heights && in.distance);
        EXPECT_EQ(item.distanceEcho == TDistanceEcho::None, semiAxes);

        ASSERT_FALSE(item.results.empty());
        EXPECT_EQ(item.results.front().group, TResultGroup::Point1);
        EXPECT_EQ(HasPart(item, TResultGroup::Point2), in.point2);
        EXPECT_EQ(HasPart(item, TResultGroup::Distance1), in.distance);
        EXPECT_EQ(HasPart(item, TResultGroup::Distance2), in.distance2);
        EXPECT_EQ(HasPart(item, TResultGroup::Named, "azimuth_deg"), in.azimuth);
        EXPECT_EQ(HasPart(item, TResultGroup::Named, "angle_deg"), in.angle);
        EXPECT_EQ(HasPart(item, TResultGroup::TwoArcs), item.figure == TFigureKind::Circle);
        EXPECT_EQ(HasPart(item, TResultGroup::FourArcs), item.figure == TFigureKind::Ellipse);
        // A figure and the crossing's pictures come with a point for the copy arrows.
        if (item.figure != TFigureKind::None) {
            ++figures;
            EXPECT_TRUE(item.run.resultPoint);
        }
        EXPECT_EQ(item.outcomePictures.behindPoint1 != 0, item.figure == TFigureKind::Crossing);
        EXPECT_EQ(IsExportable(task), item.figure != TFigureKind::None);
    }
    EXPECT_EQ(figures, 3);
    EXPECT_FALSE(IsExportable(0));
    EXPECT_FALSE(IsExportable(kTaskCount + 1));
}

// The column shows a row exactly when the task reads it.
TEST(TaskLayout, ShowsTheRowsItsTaskReads) {
    for (int task = 1; IsTaskNumber(task); ++task) {
        SCOPED_TRACE("task " + std::to_string(task));
        const TTaskInputs& in = TaskItem(task).inputs;
        const TTaskLayout layout = TaskLayout(task);
        EXPECT_EQ(layout.point2, in.point2);
        EXPECT_EQ(layout.angleRowA, in.azimuth);
        EXPECT_EQ(layout.angleRowSmall, in.angle);
        EXPECT_EQ(layout.azBox1, in.angleRef);
        EXPECT_EQ(layout.azimPanel, in.azimuth || in.angle);
        EXPECT_EQ(layout.distPanel, in.distance);
        EXPECT_EQ(layout.distRow2, in.distance2);
        EXPECT_EQ(layout.landingChoice, in.takeoff);
        // Two rows make a panel taller than one.
        EXPECT_EQ(layout.pnt1Height > TaskLayout(1).pnt1Height, in.point2);
        EXPECT_EQ(layout.distHeight > TaskLayout(1).distHeight, in.distance2);
        EXPECT_EQ(layout.azimHeight > TaskLayout(1).azimHeight, in.azimuth && in.angle);
        EXPECT_EQ(layout.PictureNumber(1) - layout.PictureNumber(0), in.takeoff ? 1 : 0);
    }
}

}  // namespace
}  // namespace orvanta
