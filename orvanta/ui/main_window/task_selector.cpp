#include "ui/main_window/task_selector.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "tasks/task_table.h"
#include "ui/main_window/dock_layout.h"
#include "ui/main_window/window_controls.h"
#include "ui/pictures/image_list.h"
#include "ui/widgets/arrow_glyph.h"
#include "ui/widgets/draw_menu_item.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/owner_draw_menu.h"
#include "ui/widgets/paint_box.h"

namespace orvanta {

namespace {

// Height of the selector, pixels.
constexpr int kSelectorHeight = 77;
// Width of the selector's inside, pixels.
constexpr int kInsideWidth = 234;

}  // namespace

TTaskSelector::TTaskSelector(QWidget* column, const TImageList& images, TOwnerDrawStyle* style)
    : QFrame(column), images_(images) {
    setObjectName(QStringLiteral("ZadPanel"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    resize(kColumnWidth, kSelectorHeight);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Кликните для выбора задачи"));
    setFont(MenuItemFont());
    auto* inside = new TDockLayout(this);
    inside->setContentsMargins(2, 2, 2, 2);

    Label3 = Named(new QLabel(QStringLiteral("  Задача:"), this), "Label3");
    Label3->resize(kInsideWidth, 19);
    Label3->setAutoFillBackground(true);
    QPalette strip = Label3->palette();
    strip.setColor(QPalette::Window, strip.color(QPalette::Highlight));
    strip.setColor(QPalette::WindowText, strip.color(QPalette::HighlightedText));
    Label3->setPalette(strip);
    Label3->setFont(SansFont(13, true));
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label3->installEventFilter(this);
    inside->AddDocked(Label3, TDock::Top);

    auto* bevel = Named(new QFrame(this), "Bevel1");
    bevel->setFrameStyle(QFrame::HLine | QFrame::Raised);
    bevel->resize(kInsideWidth, 4);
    inside->AddDocked(bevel, TDock::Top);

    ZadBox = Named(new TPaintBox(this), "ZadBox");
    ZadBox->resize(kInsideWidth, 48);
    ZadBox->setFont(MenuItemFont());
    ZadBox->setMouseTracking(false);
    ZadBox->OnPaint = [this](QPainter& painter) { ZadBoxPaint(painter); };
    ZadBox->OnMouseDown = [this](QMouseEvent& event) { ZadBoxMouseDown(event); };
    ZadBox->OnMouseMove = [this](QMouseEvent& event) { ZadBoxMouseMove(event.position().toPoint()); };
    ZadBox->OnMouseUp = [this](QMouseEvent&) { ZadBoxMouseUp(); };
    ZadBox->OnClick = [this] { ZadBoxClick(); };
    // Reached with Tab; Enter, Space or the down arrow opens the task menu.
    ZadBox->setFocusPolicy(Qt::TabFocus);
    ZadBox->installEventFilter(this);
    inside->AddDocked(ZadBox, TDock::Fill);

    auto* label6 = Named(new TArrowGlyph(TArrowGlyph::TDirection::Down, 9, this), "Label6");
    label6->SetColor(strip.color(QPalette::HighlightedText));
    label6->setGeometry(193, 3, 29, 18);
    label6->raise();

    ZadMenu_ = new TOwnerDrawMenu(
        images_, [this](const QString&) { return MnZad5MeasureItem(); }, nullptr);
    ZadMenu_->setObjectName(QStringLiteral("ZadMenu"));
    ZadMenu_->setStyle(style);
    ZadGroup = new QActionGroup(ZadMenu_);
    ZadGroup->setExclusive(true);
    for (const TTaskItem& task : kTaskTable) {
        QAction* item = ZadMenu_->addAction(Qs(task.caption));
        item->setObjectName(QStringLiteral("MnZad%1").arg(task.tag));
        item->setCheckable(true);
        item->setVisible(task.shownInMenu);
        TOwnerDrawMenu::SetImageIndex(item, task.imageIndex);
        ZadGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { emit TaskChosen(item); });
    }
}

TTaskSelector::~TTaskSelector() { delete ZadMenu_; }

QMenu* TTaskSelector::ZadMenu() const { return ZadMenu_; }

QAction* TTaskSelector::TaskItem(int task) const { return ZadMenu_->actions().at(task - 1); }

int TTaskSelector::TaskOf(const QAction* item) const { return static_cast<int>(ZadMenu_->actions().indexOf(item)) + 1; }

void TTaskSelector::ShowTask(int task) {
    TaskItem(task)->setChecked(true);
    curTask_ = task;
    ZadBox->repaint();
}

QSize TTaskSelector::MnZad5MeasureItem() const { return QSize(ZadBox->width() - images_.Width(), ZadBox->height()); }

void TTaskSelector::ZadBoxPaint(QPainter& painter) {
    const QAction* item = TaskItem(curTask_);
    const bool selected = zadBoxPressed_ && zadBoxHot_;
    DrawMenuItem(painter, item->text(), images_, TOwnerDrawMenu::ImageIndex(item), false, selected, ZadBox->rect());
    if (ZadBox->hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(ZadBox);
        focus.rect = ZadBox->rect().adjusted(1, 1, -1, -1);
        ZadBox->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, ZadBox);
    }
}

QWidget* TTaskSelector::FocusBox() const { return ZadBox; }

void TTaskSelector::ZadBoxMouseDown(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) {
        return;
    }
    zadBoxPressed_ = true;
    zadBoxHot_ = false;
    ZadBoxMouseMove(event.position().toPoint());
}

void TTaskSelector::ZadBoxMouseMove(const QPoint& point) {
    if (!zadBoxPressed_) {
        return;
    }
    const bool inside = ZadBox->rect().contains(point);
    if (inside != zadBoxHot_) {
        zadBoxHot_ = inside;
        ZadBox->repaint();
    }
}

void TTaskSelector::ZadBoxMouseUp() {
    zadBoxPressed_ = false;
    if (zadBoxHot_) {
        ZadBox->repaint();
    }
}

void TTaskSelector::ZadBoxClick() { ZadMenu_->popup(ZadBox->mapToGlobal(QPoint(-1, -3))); }

bool TTaskSelector::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ZadBox && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        ZadBox->update();
    }
    if (watched == ZadBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Down) {
            ZadBoxClick();
            return true;
        }
    }
    // A click on the caption opens the menu as one on the box does: only when
    // the button goes down and comes up again over the caption.
    if (watched == Label3 &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            return QFrame::eventFilter(watched, event);
        }
        if (event->type() == QEvent::MouseButtonPress) {
            captionPressed_ = true;
            return true;
        }
        const bool overCaption = Label3->rect().contains(mouse->position().toPoint());
        if (captionPressed_ && overCaption) {
            ZadBoxClick();
        }
        captionPressed_ = false;
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace orvanta
