#pragma once

#include <QLayout>
#include <QList>

namespace orvanta {

// Where a docked widget sits inside its parent.
enum class TDock { Top, Bottom, Left, Right, Fill };

// Docks widgets to the edges of their parent the way the window is designed:
// the top widgets are stacked from the top in the order added, then the
// bottom ones from the bottom, then left and right, and a fill widget takes
// what is left. A top or bottom widget keeps its own height, a left or right
// one its own width; hidden widgets take no room. Widgets not added are left
// where they are placed.
class TDockLayout : public QLayout {
public:
    explicit TDockLayout(QWidget* parent);
    ~TDockLayout() override;

    void AddDocked(QWidget* widget, TDock dock);
    // Lays the widgets out again at once (after a size or visibility change).
    void Apply();

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct TDockedItem {
        QLayoutItem* item;
        TDock dock;
    };
    QList<TDockedItem> items_;
};

}  // namespace orvanta
