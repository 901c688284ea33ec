#pragma once

#include <QPixmap>
#include <QSize>
#include <QWidget>

#include "ui/pictures/metafile.h"

class QButtonGroup;
class QFrame;

namespace orvanta {

class TPaintBox;

// The task picture under the input fields (`ImgPanel` holding `ViewImg`)
// and the landing/take-off choice `appGrp` that picks the picture of the
// glide-path tasks 6 and 7. The picture is drawn at its natural size,
// centred, and only while the panel is high enough for it.
class TTaskPicturePanel : public QWidget {
public:
    // The choice is made in `column`, where the window docks it.
    explicit TTaskPicturePanel(QWidget* column);

    // The landing/take-off radio group.
    QWidget* LandingChoice() const;
    // Index of the chosen item of the group: 0 landing, 1 take-off.
    int LandingIndex() const;
    QString LandingText() const;

    // Shows the picture of `task` (1..10) for the chosen landing/take-off item.
    void ShowTaskPicture(int task);
    // Shows picture `number` (1..14); any other number leaves the picture shown.
    void ShowPicture(int number);
    int PictureNumber() const { return pictureNumber_; }

    // The landing/take-off choice changed: the picture of the task follows.
    void appGrpClick();
    // Shows the picture when the panel has room for it.
    void ImgPanelResize();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ViewImgPaint(QPainter& painter);

    int task_ = 1;
    int pictureNumber_ = 0;
    TMetafile picture_;
    // Size of the picture in pixels (empty: nothing to show).
    QSize pictureSize_;
    // The picture drawn at that size; made when it is first painted.
    QPixmap pixmap_;
    TPaintBox* ViewImg = nullptr;
    QFrame* appGrp = nullptr;
    QButtonGroup* appButtons = nullptr;
};

}  // namespace orvanta
