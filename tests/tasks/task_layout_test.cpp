// The input column of every task: rows, panel heights, distance captions and
// pictures, as the window has always shown them.
#include "tasks/task_layout.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace orvanta
