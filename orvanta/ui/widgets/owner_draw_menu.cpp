#include "ui/widgets/owner_draw_menu.h"

#include <QAction>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include "ui/widgets/draw_menu_item.h"

namespace orvanta {

namespace {

// Width of the image column the menu adds to a measured item, pixels.
constexpr int kImageColumn = 16;
// Room for the arrow of an item that opens a submenu, pixels.
constexpr int kSubmenuArrow = 14;

const TOwnerDrawMenu* OwnerDrawMenu(const QWidget* widget) { return dynamic_cast<const TOwnerDrawMenu*>(widget); }

bool IsOwnerDrawnItem(const QStyleOption* option, const QWidget* widget) {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    return item != nullptr && OwnerDrawMenu(widget) != nullptr &&
           item->menuItemType != QStyleOptionMenuItem::Separator &&
           item->menuItemType != QStyleOptionMenuItem::EmptyArea;
}

}  // namespace

TOwnerDrawMenu::TOwnerDrawMenu(const TImageList& images, TMeasure measure, QWidget* parent)
    : QMenu(parent), images_(images), measure_(std::move(measure)) {}

QSize TOwnerDrawMenu::ItemSize(const QString& caption) const {
    const QSize measured = measure_(caption);
    return QSize(measured.width() + kImageColumn, measured.height());
}

int TOwnerDrawMenu::ImageIndex(const QAction* action) {
    bool isNumber = false;
    const int index = action->data().toInt(&isNumber);
    return isNumber ? index : -1;
}

void TOwnerDrawMenu::SetImageIndex(QAction* action, int imageIndex) { action->setData(imageIndex); }

void MnZad5DrawItem(const TOwnerDrawMenu& menu, const QAction& item, QPainter& painter, const QRect& rect,
                    bool selected) {
    DrawMenuItem(painter, item.text(), menu.Images(), TOwnerDrawMenu::ImageIndex(&item), item.isChecked(), selected,
                 rect);
}

TOwnerDrawStyle::TOwnerDrawStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QSize TOwnerDrawStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                        const QWidget* widget) const {
    if (type == CT_MenuItem && IsOwnerDrawnItem(option, widget)) {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        QSize itemSize = OwnerDrawMenu(widget)->ItemSize(item->text);
        if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
            itemSize.rwidth() += kSubmenuArrow;
        }
        return itemSize;
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

void TOwnerDrawStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
    if (element != CE_MenuItem || !IsOwnerDrawnItem(option, widget)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    const TOwnerDrawMenu* menu = OwnerDrawMenu(widget);
    const QAction* action = menu->actionAt(item->rect.center());
    const bool selected = (item->state & State_Selected) != 0;
    if (action == nullptr) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    MnZad5DrawItem(*menu, *action, *painter, item->rect, selected);
    if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
        QStyleOption arrow = *option;
        arrow.rect =
            QRect(item->rect.right() - kSubmenuArrow + 1, item->rect.top(), kSubmenuArrow, item->rect.height());
        arrow.palette.setColor(QPalette::ButtonText, selected ? Qt::white : Qt::black);
        QProxyStyle::drawPrimitive(PE_IndicatorArrowRight, &arrow, painter, widget);
    }
}

int TOwnerDrawStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    if (OwnerDrawMenu(widget) != nullptr && (metric == PM_MenuHMargin || metric == PM_MenuVMargin)) {
        return 0;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace orvanta
