#pragma once

#include <QFrame>

class QAction;
class QActionGroup;
class QLabel;
class QMouseEvent;

namespace orvanta {

class TImageList;
class TOwnerDrawMenu;
class TOwnerDrawStyle;
class TPaintBox;

// The task selector at the top of the input column (`ZadPanel`): the
// caption strip "  Задача:" with its down arrow, and the box `ZadBox` that
// shows the current task as an owner-drawn item and drops the task menu
// `ZadMenu` of the ten tasks (tasks 5 to 10 hidden) when clicked.
class TTaskSelector : public QFrame {
    Q_OBJECT

public:
    TTaskSelector(QWidget* column, const TImageList& images, TOwnerDrawStyle* style);
    ~TTaskSelector() override;

    QMenu* ZadMenu() const;
    // The menu item of task 1..10.
    QAction* TaskItem(int task) const;
    // The task of a menu item, 0 for another action.
    int TaskOf(const QAction* item) const;

    int CurTask() const { return curTask_; }
    // Checks the item of `task`, makes it current and repaints the box at once.
    void ShowTask(int task);

    void ZadBoxClick();
    // The box that takes the keyboard focus (Tab) and opens the menu by key.
    QWidget* FocusBox() const;
    // Size of a task menu item without the image column (218 x 48 as designed).
    QSize MnZad5MeasureItem() const;
    bool ZadBoxHot() const { return zadBoxHot_; }
    bool ZadBoxPressed() const { return zadBoxPressed_; }

signals:
    // The operator chose a task in the menu.
    void TaskChosen(QAction* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ZadBoxPaint(QPainter& painter);
    void ZadBoxMouseDown(const QMouseEvent& event);
    void ZadBoxMouseMove(const QPoint& point);
    void ZadBoxMouseUp();

    const TImageList& images_;
    int curTask_ = 1;
    // The left button went down on the box and is not yet released.
    bool zadBoxPressed_ = false;
    // The left button went down on the caption and has not come up yet.
    bool captionPressed_ = false;
    // While pressed: the pointer was inside the box at the last mouse event.
    bool zadBoxHot_ = false;
    QLabel* Label3 = nullptr;
    TPaintBox* ZadBox = nullptr;
    TOwnerDrawMenu* ZadMenu_ = nullptr;
    QActionGroup* ZadGroup = nullptr;
};

}  // namespace orvanta
