#include "tasks/task_layout.h"

#include <initializer_list>

#include "tasks/task_table.h"

namespace orvanta {

namespace {

bool OneOf(int task, std::initializer_list<int> tasks) {
    for (const int t : tasks) {
        if (t == task) {
            return true;
        }
    }
    return false;
}

}  // namespace

int TTaskLayout::PictureNumber(int appIndex) const {
    return landingChoice ? pictureBase + appIndex : pictureBase;
}

TTaskLayout TaskLayout(int task) {
    if (!IsTaskNumber(task)) {
        task = 1;
    }
    TTaskLayout layout;
    layout.point2 = OneOf(task, {2, 4, 6, 8, 10});
    layout.pnt1Height = layout.point2 ? 126 : 63;

    layout.azimHeight = OneOf(task, {7, 10}) ? 59 : 30;
    layout.angleRowA = OneOf(task, {3, 7, 10});
    layout.angleRowSmallTop = OneOf(task, {6, 9}) ? 4 : 33;
    layout.angleRowSmall = OneOf(task, {6, 7, 9, 10});
    layout.azBox1 = task == 10;
    layout.azimPanel = OneOf(task, {3, 6, 7, 9, 10});

    layout.distHeight = OneOf(task, {7, 8, 9}) ? 65 : 30;
    if (task == 9) {
        layout.distLabel = "X";
        layout.distHint = "Полуось";
        layout.dist1Label = "Y";
        layout.dist1Hint = "Полуось";
    } else {
        if (OneOf(task, {6, 7, 8})) {
            layout.distLabel = "H";
            layout.distHint = "Высота пролета 1-ой точки";
        } else {
            layout.distLabel = "L";
            layout.distHint = "Дальность";
        }
        layout.dist1Label = "H'";
        layout.dist1Hint = "Высота пролета 2-ой точки";
    }
    layout.distRow2 = OneOf(task, {7, 8, 9});
    layout.distPanel = task >= 3 && task <= 9;

    layout.landingChoice = OneOf(task, {6, 7});
    switch (task) {
        case 6: layout.pictureBase = 6; break;
        case 7: layout.pictureBase = 8; break;
        case 8: layout.pictureBase = 10; break;
        case 9: layout.pictureBase = 11; break;
        case 10: layout.pictureBase = 12; break;
        default: layout.pictureBase = task; break;
    }
    return layout;
}

}  // namespace orvanta
