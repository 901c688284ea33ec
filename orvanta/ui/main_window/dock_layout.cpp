#include "ui/main_window/dock_layout.h"

#include <QWidget>
#include <QWidgetItem>

namespace orvanta {

TDockLayout::TDockLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    setSizeConstraint(QLayout::SetNoConstraint);
}

TDockLayout::~TDockLayout() {
    while (!items_.isEmpty()) {
        delete items_.takeFirst().item;
    }
}

void TDockLayout::AddDocked(QWidget* widget, TDock dock) {
    addChildWidget(widget);
    items_.append({new QWidgetItem(widget), dock});
    invalidate();
}

void TDockLayout::Apply() {
    if (parentWidget() != nullptr) {
        setGeometry(parentWidget()->rect());
    }
}

void TDockLayout::addItem(QLayoutItem* item) { items_.append({item, TDock::Top}); }

int TDockLayout::count() const { return static_cast<int>(items_.size()); }

QLayoutItem* TDockLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_[index].item : nullptr;
}

QLayoutItem* TDockLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index).item : nullptr;
}

QSize TDockLayout::sizeHint() const { return QSize(0, 0); }

QSize TDockLayout::minimumSize() const { return QSize(0, 0); }

void TDockLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    QRect free = contentsRect();
    for (const TDock pass : {TDock::Top, TDock::Bottom, TDock::Left, TDock::Right, TDock::Fill}) {
        for (const TDockedItem& docked : items_) {
            QWidget* widget = docked.item->widget();
            if (docked.dock != pass || widget == nullptr || widget->isHidden()) {
                continue;
            }
            switch (pass) {
                case TDock::Top:
                    widget->setGeometry(free.left(), free.top(), free.width(), widget->height());
                    free.setTop(free.top() + widget->height());
                    break;
                case TDock::Bottom:
                    widget->setGeometry(free.left(), free.bottom() + 1 - widget->height(), free.width(),
                                        widget->height());
                    free.setBottom(free.bottom() - widget->height());
                    break;
                case TDock::Left:
                    widget->setGeometry(free.left(), free.top(), widget->width(), free.height());
                    free.setLeft(free.left() + widget->width());
                    break;
                case TDock::Right:
                    widget->setGeometry(free.right() + 1 - widget->width(), free.top(), widget->width(), free.height());
                    free.setRight(free.right() - widget->width());
                    break;
                case TDock::Fill: widget->setGeometry(free); break;
            }
        }
    }
}

}  // namespace orvanta
