#include "ui/widgets/drop_down_list.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>

namespace orvanta {

namespace {

// Rows of the designed height; everything else as the plain delegate draws it.
class TListRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(TDropDownList::kRowHeightPx);
        return size;
    }
};

}  // namespace

TDropDownList::TDropDownList(QWidget* parent) : QComboBox(parent) {
    // The style's own delegate draws the rows as menu items, about 26 pixels high.
    setItemDelegate(new TListRowDelegate(this));
}

void TDropDownList::showPopup() {
    QComboBox::showPopup();
    // The style widens the list to its longest item plus room for a check
    // mark; the items are as wide as the combo shows them, so its width is enough.
    QWidget* popup = view()->window();
    if (popup != this && popup->width() > width()) {
        QRect geometry = popup->geometry();
        geometry.setWidth(width());
        geometry.moveLeft(mapToGlobal(QPoint(0, 0)).x());
        popup->setGeometry(geometry);
    }
}

}  // namespace orvanta
