#pragma once

#include <string_view>

namespace orvanta {

// How the input column looks for one task, worked out from its row of the
// task table: which rows are shown, the panel heights (pixels), the distance
// rows' labels and hints, and the picture.
struct TTaskLayout {
    bool point2 = false;          // Pnt2Pnl and LL12 shown
    int pnt1Height = 63;          // Pnt1Pnl, 126 with point 2
    bool azimPanel = false;       // AzimPnl shown
    int azimHeight = 30;          // AzimPnl height
    bool angleRowA = false;       // AzImg, AzLbl, AzEdt, AzBox
    bool angleRowSmall = false;   // AzImg1, AzLbl1, AzEdt1
    int angleRowSmallTop = 33;    // top of the second angle row
    bool azBox1 = false;          // AzBox1 (task 10)
    bool distPanel = false;       // DistPnl shown
    int distHeight = 30;          // DistPnl height
    bool distRow2 = false;        // DistImg1, DistLbl1, DistEdt1, UnitBox1
    std::string_view distLabel;   // DistLbl caption
    std::string_view distHint;    // DistEdt hint
    std::string_view dist1Label;  // DistLbl1 caption
    std::string_view dist1Hint;   // DistEdt1 hint
    bool landingChoice = false;   // appGrp shown
    int pictureBase = 1;          // picture number, plus the appGrp index when landingChoice

    // The task's picture in the view for the landing/take-off index
    // `appIndex` (0 or 1): the one way the window finds a task's picture.
    int PictureNumber(int appIndex) const;
};

// The column of task 1..10; a task outside that range gets task 1's.
TTaskLayout TaskLayout(int task);

}  // namespace orvanta
