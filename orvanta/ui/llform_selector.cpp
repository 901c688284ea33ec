// The task selector of the main window: the selector box, the task menu,
// the rebuilding of the input column for a task, and its picture.
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTabWidget>
#include <QToolButton>

#include "tasks/task_table.h"
#include "ui/dock_layout.h"
#include "ui/draw_menu_item.h"
#include "ui/field_edit.h"
#include "ui/llform.h"
#include "ui/owner_draw_menu.h"
#include "ui/paint_box.h"
#include "tasks/task_layout.h"
#include "ui/task_pictures.h"

namespace orvanta {

namespace {

constexpr QColor kValidColor(0, 0, 128);  // clNavy
// Room the picture needs around it in its panel, pixels.
constexpr int kPictureMargin = 4;
// How far a row's picture sits below the row's top, pixels.
constexpr int kRowImageOffset = 4;

void ShowRow(bool shown, std::initializer_list<QWidget*> widgets) {
    for (QWidget* widget : widgets) {
        widget->setVisible(shown);
    }
}

void MoveRow(int top, std::initializer_list<QWidget*> widgets) {
    for (QWidget* widget : widgets) {
        widget->move(widget->x(), top);
    }
}

}  // namespace

QSize TLLFrm::MnZad5MeasureItem() const {
    return QSize(ZadBox->width() - ILst.Width(), ZadBox->height());
}

QSize TLLFrm::EllMenuMeasureItem(const QString& caption) const {
    return QSize(QFontMetrics(ZadBox->font()).horizontalAdvance(caption) + 35, 30);
}

void TLLFrm::ZadBoxPaint(QPainter& painter) {
    const QAction* item = ZadMenu_->actions().at(curTask_ - 1);
    const bool selected = zadBoxPressed_ && zadBoxHot_;
    DrawMenuItem(painter, item->text(), ILst, TOwnerDrawMenu::ImageIndex(item), false, selected,
                 ZadBox->rect());
}

void TLLFrm::ZadBoxMouseDown(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) {
        return;
    }
    zadBoxPressed_ = true;
    zadBoxHot_ = false;
    ZadBoxMouseMove(event.position().toPoint());
}

void TLLFrm::ZadBoxMouseMove(const QPoint& point) {
    if (!zadBoxPressed_) {
        return;
    }
    const bool inside = ZadBox->rect().contains(point);
    if (inside != zadBoxHot_) {
        zadBoxHot_ = inside;
        ZadBox->repaint();
    }
}

void TLLFrm::ZadBoxMouseUp() {
    zadBoxPressed_ = false;
    if (zadBoxHot_) {
        ZadBox->repaint();
    }
}

void TLLFrm::ZadBoxClick() {
    ZadMenu_->popup(ZadBox->mapToGlobal(QPoint(-1, -3)));
}

bool TLLFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label3 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        ZadBoxClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TLLFrm::MnZad5Click(QAction* item) {
    const int task = ZadMenu_->actions().indexOf(item) + 1;
    if (!IsTaskNumber(task)) {
        return;
    }
    // 1-2: the item becomes the current task and the selector shows it.
    item->setChecked(true);
    curTask_ = task;
    ZadBox->repaint();
    const TTaskLayout layout = TaskLayout(task);

    // 3: the picture.
    if (layout.landingChoice) {
        appGrpClick();
    } else {
        ShowPicture(layout.pictureBase);
    }

    // 4-5: the points.
    DistPnl->hide();
    AzimPnl->hide();
    Pnt2Pnl->setVisible(layout.point2);
    LL12->setVisible(layout.point2);
    Pnt1Pnl->resize(Pnt1Pnl->width(), layout.pnt1Height);
    ApplyDocking();

    // 6: the smallest height starts with the parts always shown.
    int minHeight = height() - LLPnl->height() + ZadPanel->height() + Pnt1Pnl->height() +
                    CalcPnl->height();

    // 7-10: the angles.
    AzimPnl->resize(AzimPnl->width(), layout.azimHeight);
    ShowRow(layout.angleRowA, {AzImg, AzLbl, AzEdt, AzBox});
    MoveRow(layout.angleRowSmallTop, {AzLbl1, AzEdt1, AzBox1});
    MoveRow(layout.angleRowSmallTop + kRowImageOffset, {AzImg1});
    ShowRow(layout.angleRowSmall, {AzImg1, AzLbl1, AzEdt1});
    AzBox1->setVisible(layout.azBox1);
    AzimPnl->setVisible(layout.azimPanel);
    if (layout.azimPanel) {
        minHeight += AzimPnl->height();
    }

    // 11-14: the distances and heights.
    DistPnl->resize(DistPnl->width(), layout.distHeight);
    DistLbl->setText(QString::fromUtf8(layout.distLabel));
    DistEdt->setToolTip(QString::fromUtf8(layout.distHint));
    DistLbl1->setText(QString::fromUtf8(layout.dist1Label));
    DistEdt1->setToolTip(QString::fromUtf8(layout.dist1Hint));
    ShowRow(layout.distRow2, {DistImg1, DistLbl1, DistEdt1, UnitBox1});
    DistPnl->setVisible(layout.distPanel);
    if (layout.distPanel) {
        minHeight += DistPnl->height();
    }

    // 15: landing or take-off, just above the buttons.
    appGrp->setVisible(layout.landingChoice);
    if (layout.landingChoice) {
        minHeight += appGrp->height();
    }
    ApplyDocking();

    // 16: the window's size limits.
    // 16: room for the frames of the page control and the window.
    const int minWidth = EditPage->count() * kTabWidth + LLPnl->width() + 16;
    setMinimumSize(minWidth, minHeight);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

    // 17.
    UpdateCalcEnabled();
}

void TLLFrm::appGrpClick() {
    const int index = appButtons->checkedId();
    ShowPicture((curTask_ == 6 ? 6 : 8) + index);
}

void TLLFrm::UpdateCalcEnabled() {
    int counted = 0;
    bool allValid = true;
    for (const TFieldEdit* field : {LatEdt, Lat2Edt, LonEdt, Lon2Edt, AzEdt, AzEdt1}) {
        if (!field->isVisibleTo(this)) {
            continue;
        }
        ++counted;
        if (field->TextColor() != kValidColor) {
            allValid = false;
        }
    }
    CalcBut->setEnabled(counted > 0 && allValid);
}

void TLLFrm::ShowPicture(int number) {
    if (!LoadTaskPicture(viewPicture_, number)) {
        return;
    }
    viewPictureNumber_ = number;
    // The picture is drawn into its pixmap when it is first painted: the
    // panel needs only its size to decide whether it fits.
    viewPictureSize_ = viewPicture_.RenderSize(logicalDpiY());
    viewPixmap_ = QPixmap();
    ImgPanelResize();
}

void TLLFrm::LoadViewPicture(int number) {
    ShowPicture(number);
}

void TLLFrm::ImgPanelResize() {
    ViewImg->setGeometry(ImgPanel->rect());
    const bool fits = !viewPictureSize_.isEmpty() &&
                      ImgPanel->height() - kPictureMargin >= viewPictureSize_.height();
    ViewImg->setVisible(fits);
    ViewImg->update();
}

void TLLFrm::ViewImgPaint(QPainter& painter) {
    if (viewPictureSize_.isEmpty()) {
        return;
    }
    if (viewPixmap_.isNull()) {
        viewPixmap_ = QPixmap::fromImage(viewPicture_.Render(logicalDpiY()));
    }
    const QRect target(QPoint(0, 0), viewPixmap_.size());
    painter.drawPixmap(target.translated(ViewImg->rect().center() - target.center()), viewPixmap_);
}

}  // namespace orvanta
