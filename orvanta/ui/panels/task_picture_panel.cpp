/*
 * Shows the task picture in a paint box that fills the panel, and builds the landing/take-off
 * radio group, which is parented to the column rather than to the panel. ShowTaskPicture records
 * the task and takes the picture number from its layout for the checked radio, and a click on a
 * radio runs it again. ShowPicture loads the metafile and keeps only its render size. The pixmap
 * is rendered on the first paint, and every resize hides the paint box while the panel is too
 * short for the picture.
 */
#include "ui/panels/task_picture_panel.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QRadioButton>

#include "tasks/field_items.h"
#include "tasks/task_layout.h"
#include "ui/main_window/window_controls.h"
#include "ui/pictures/task_pictures.h"
#include "ui/widgets/paint_box.h"

namespace orvanta {

namespace {

// Room the picture needs around it in its panel, pixels.
constexpr int kPictureMargin = 4;
// Height of the landing/take-off group, pixels.
constexpr int kLandingChoiceHeight = 46;

}  // namespace

TTaskPicturePanel::TTaskPicturePanel(QWidget* column) : QWidget(column) {
    setObjectName(QStringLiteral("ImgPanel"));
    ViewImg = Named(new TPaintBox(this), "ViewImg");
    // The paint box calls back into the panel to draw.
    ViewImg->OnPaint = [this](QPainter& painter) { ViewImgPaint(painter); };

    // The group is the column's child, so the window can dock it apart from the picture panel.
    appGrp = Named(new QFrame(column), "appGrp");
    appGrp->setFrameStyle(QFrame::Box | QFrame::Sunken);
    appGrp->resize(kColumnWidth, kLandingChoiceHeight);
    auto* rows = new QHBoxLayout(appGrp);
    rows->setContentsMargins(10, 4, 10, 4);
    appButtons = new QButtonGroup(appGrp);
    // Each item of kFlightItems becomes one radio with its index as the button id, so checkedId
    // equals the item index.
    for (int index = 0; index < static_cast<int>(kFlightItems.size()); ++index) {
        auto* choice = new QRadioButton(Qs(kFlightItems[static_cast<std::size_t>(index)]), appGrp);
        // Index kLanding is named appLanding; every other index is named appTakeOff.
        choice->setObjectName(index == kLanding ? QStringLiteral("appLanding") : QStringLiteral("appTakeOff"));
        appButtons->addButton(choice, index);
        rows->addWidget(choice);
    }
    // Landing starts checked, so LandingIndex gives kLanding before any click.
    appButtons->button(kLanding)->setChecked(true);
    // idClicked fires on user clicks, not on setChecked, so only a click re-picks the picture.
    connect(appButtons, &QButtonGroup::idClicked, this, [this] { appGrpClick(); });
}

QWidget* TTaskPicturePanel::LandingChoice() const { return appGrp; }

int TTaskPicturePanel::LandingIndex() const { return appButtons->checkedId(); }

QString TTaskPicturePanel::LandingText() const {
    const QAbstractButton* checked = appButtons->checkedButton();
    // With no checked radio, the text is empty.
    return checked != nullptr ? checked->text() : QString();
}

void TTaskPicturePanel::ShowTaskPicture(int task) {
    task_ = task;
    ShowPicture(TaskLayout(task).PictureNumber(LandingIndex()));
}

void TTaskPicturePanel::appGrpClick() { ShowTaskPicture(task_); }

void TTaskPicturePanel::ShowPicture(int number) {
    // A failed load keeps the previous picture, number and size.
    if (!LoadTaskPicture(picture_, number)) {
        return;
    }
    pictureNumber_ = number;
    // The picture is drawn into its pixmap when it is first painted: the
    // panel needs only its size to decide whether it fits.
    pictureSize_ = picture_.RenderSize(logicalDpiY());
    // The old pixmap is dropped so the next paint renders the new picture.
    pixmap_ = QPixmap();
    ImgPanelResize();
}

void TTaskPicturePanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ImgPanelResize();
}

void TTaskPicturePanel::ImgPanelResize() {
    ViewImg->setGeometry(rect());
    // Only the height is checked, with 4 pixels of margin. For example, a picture 100 pixels high
    // needs a panel at least 104 pixels high.
    const bool fits = !pictureSize_.isEmpty() && height() - kPictureMargin >= pictureSize_.height();
    ViewImg->setVisible(fits);
    ViewImg->update();
}

void TTaskPicturePanel::ViewImgPaint(QPainter& painter) {
    if (pictureSize_.isEmpty()) {
        return;
    }
    if (pixmap_.isNull()) {
        // Rendered at the same vertical DPI used for the size, so the pixmap matches pictureSize_.
        pixmap_ = QPixmap::fromImage(picture_.Render(logicalDpiY()));
    }
    const QRect target(QPoint(0, 0), pixmap_.size());
    // Moves the pixmap by the difference of the two centres. For a 240 x 200 box and a 100 x 80
    // pixmap, the centres are (119, 99) and (49, 39), so the pixmap is drawn at (70, 60) with 70
    // pixels free on each side.
    painter.drawPixmap(target.translated(ViewImg->rect().center() - target.center()), pixmap_);
}

}  // namespace orvanta
