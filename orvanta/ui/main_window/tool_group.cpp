#include "ui/main_window/tool_group.h"

#include <algorithm>

#include <QMenu>
#include <QToolButton>

#include "ui/main_window/window_controls.h"

namespace orvanta {

TToolGroup::TToolGroup(QWidget* strip) : QWidget(strip) {
    setObjectName(QStringLiteral("ToolGroup"));
    more_ = MakeToolButton(this, "ToolGroupMore", QRect(0, 0, kButtonWidth, kButtonWidth), QIcon(),
                           QStringLiteral("Другие окна"));
    more_->setText(QStringLiteral("»"));
    more_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    more_->setPopupMode(QToolButton::InstantPopup);
    more_->setMenu(new QMenu(more_));
    more_->hide();
    resize(0, kButtonWidth);
}

QToolButton* TToolGroup::AddEntry(const TToolEntry& entry) {
    const int left = static_cast<int>(buttons_.size()) * kButtonWidth;
    QToolButton* button =
        MakeToolButton(this, entry.name, QRect(left, 0, kButtonWidth, kButtonWidth), entry.glyph, entry.hint);
    buttons_.push_back(button);
    FitInto(room_px_ > 0 ? room_px_ : QWIDGETSIZE_MAX);
    return button;
}

void TToolGroup::FitInto(int room_px) {
    room_px_ = room_px;
    const int count = static_cast<int>(buttons_.size());
    const int places = std::max(room_px, 0) / kButtonWidth;
    // All fit, or all but the last place go to buttons and "»" takes that one.
    const int shown = count <= places ? count : std::max(places - 1, 0);
    QMenu* menu = more_->menu();
    menu->clear();
    for (int i = 0; i < count; ++i) {
        QToolButton* button = buttons_[static_cast<std::size_t>(i)];
        button->setVisible(i < shown);
        if (i >= shown) {
            QAction* item = menu->addAction(button->icon(), button->toolTip());
            connect(item, &QAction::triggered, button, &QToolButton::click);
        }
    }
    const bool offersMore = shown < count && places > 0;
    more_->setVisible(offersMore);
    more_->move(shown * kButtonWidth, 0);
    resize((shown + (offersMore ? 1 : 0)) * kButtonWidth, kButtonWidth);
}

}  // namespace orvanta
