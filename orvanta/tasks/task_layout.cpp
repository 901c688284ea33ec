#include "tasks/task_layout.h"

#include "tasks/task_table.h"

namespace orvanta {

namespace {

// Panel heights, pixels: one point or both; one row of the angle and
// distance panels or two; the top of the second angle row under the first,
// or at the panel's top when it is the only one.
constexpr int kOnePointHeight = 63;
constexpr int kTwoPointsHeight = 126;
constexpr int kOneRowHeight = 30;
constexpr int kTwoAngleRowsHeight = 59;
constexpr int kTwoDistanceRowsHeight = 65;
constexpr int kSecondAngleRowTop = 33;
constexpr int kOnlyAngleRowTop = 4;

}  // namespace

int TTaskLayout::PictureNumber(int appIndex) const { return landingChoice ? pictureBase + appIndex : pictureBase; }

TTaskLayout TaskLayout(int task) {
    const TTaskItem& item = TaskItem(IsTaskNumber(task) ? task : 1);
    const TTaskInputs& inputs = item.inputs;
    TTaskLayout layout;
    layout.point2 = inputs.point2;
    layout.pnt1Height = inputs.point2 ? kTwoPointsHeight : kOnePointHeight;

    layout.azimPanel = inputs.azimuth || inputs.angle;
    layout.azimHeight = inputs.azimuth && inputs.angle ? kTwoAngleRowsHeight : kOneRowHeight;
    layout.angleRowA = inputs.azimuth;
    layout.angleRowSmall = inputs.angle;
    layout.angleRowSmallTop = inputs.angle && !inputs.azimuth ? kOnlyAngleRowTop : kSecondAngleRowTop;
    layout.azBox1 = inputs.angleRef;

    layout.distPanel = inputs.distance;
    layout.distHeight = inputs.distance2 ? kTwoDistanceRowsHeight : kOneRowHeight;
    layout.distRow2 = inputs.distance2;
    layout.distLabel = item.distanceCaptions.label;
    layout.distHint = item.distanceCaptions.hint;
    layout.dist1Label = item.distanceCaptions.label2;
    layout.dist1Hint = item.distanceCaptions.hint2;

    layout.landingChoice = inputs.takeoff;
    layout.pictureBase = item.picture;
    return layout;
}

}  // namespace orvanta
