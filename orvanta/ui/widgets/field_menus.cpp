/*
 * Builds the four copy, paste and history popup menus of the input fields. It routes their
 * commands, and the fields' Ctrl+C, Ctrl+V and context-menu requests, out as signals. Attach
 * records the requesting field in popupField_ before opening or emitting, so the window's handlers
 * can read PopupField. AddToHistory updates a THistoryList and then rebuilds the matching submenu.
 */
#include "ui/widgets/field_menus.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>

#include "ui/pictures/image_list.h"
#include "ui/widgets/field_edit.h"

namespace orvanta {

namespace {

// Images of the menu items and of the history entries.
constexpr int kImageCopy = 9;
constexpr int kImagePaste = 10;
constexpr int kImageHistory = 12;
constexpr int kImageDistanceEntry = 5;
constexpr int kImageAngleEntry = 6;
constexpr int kImageCoordEntry = 11;

bool IsCoordinateHistory(THistoryId history) {
    return history == THistoryId::LatMenu || history == THistoryId::LonMenu;
}

}  // namespace

// The four menus are built in the order of kNames, and the THistoryId value indexes all four
// arrays.
TFieldMenus::TFieldMenus(const TImageList& images) : images_(images) {
    static constexpr std::array<const char*, 4> kNames = {"LatMenu", "LonMenu", "AzimMenu", "DistMenu"};
    for (std::size_t tag = 0; tag < historyMenus_.size(); ++tag) {
        // The menus have no parent and the destructor deletes them. Each History submenu, made by
        // addMenu, belongs to its menu and goes with it.
        auto* menu = new QMenu();
        menu->setObjectName(QString::fromLatin1(kNames[tag]));
        QAction* copy = menu->addAction(images_.Icon(kImageCopy), QStringLiteral("Копировать"));
        // With a widget-scoped shortcut the key text is only displayed in the menu; the field's
        // own keys arrive through CopyRequested and PasteRequested.
        copy->setShortcut(QKeySequence::Copy);
        copy->setShortcutContext(Qt::WidgetShortcut);
        copy->setShortcutVisibleInContextMenu(true);
        connect(copy, &QAction::triggered, this, [this] { emit CopyPasteChosen(kCopyTag); });
        QAction* paste = menu->addAction(images_.Icon(kImagePaste), QStringLiteral("Вставить"));
        paste->setShortcut(QKeySequence::Paste);
        paste->setShortcutContext(Qt::WidgetShortcut);
        paste->setShortcutVisibleInContextMenu(true);
        connect(paste, &QAction::triggered, this, [this] { emit CopyPasteChosen(kPasteTag); });
        menu->addSeparator();
        QMenu* history = menu->addMenu(images_.Icon(kImageHistory), QStringLiteral("История"));
        history->setObjectName(QStringLiteral("History"));
        // The paste item's state is recomputed on each opening, so it follows the clipboard as it
        // is now.
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { LatMenuPopup(menu); });
        historyMenus_[tag] = menu;
        historySubmenus_[tag] = history;
        pasteItems_[tag] = paste;
    }
}

TFieldMenus::~TFieldMenus() {
    for (QMenu* menu : historyMenus_) {
        delete menu;
    }
}

void TFieldMenus::Attach(TFieldEdit* field, THistoryId history) {
    // Both fields of a pair may attach to the same history, so the field is captured per
    // connection.
    connect(field, &TFieldEdit::MenuRequested, this, [this, field, history](const QPoint& pos) {
        popupField_ = field;
        HistoryMenu(history)->popup(pos);
    });
    connect(field, &TFieldEdit::CopyRequested, this, [this, field] {
        popupField_ = field;
        emit CopyPasteChosen(kCopyTag);
    });
    connect(field, &TFieldEdit::PasteRequested, this, [this, field] {
        popupField_ = field;
        emit CopyPasteChosen(kPasteTag);
    });
}

QMenu* TFieldMenus::HistoryMenu(THistoryId history) const { return historyMenus_[static_cast<std::size_t>(history)]; }

void TFieldMenus::LatMenuPopup(QMenu* menu) {
    // Finding the menu by search gives its index. A menu that is not one of the four gives the
    // array size, and then nothing changes.
    const auto tag =
        static_cast<std::size_t>(std::find(historyMenus_.begin(), historyMenus_.end(), menu) - historyMenus_.begin());
    if (tag < pasteItems_.size()) {
        pasteItems_[tag]->setEnabled(!QApplication::clipboard()->text().isEmpty());
    }
}

void TFieldMenus::AddToHistory(THistoryId history, const std::string& text, bool append) {
    // The submenu is rebuilt after every addition so that it always shows the list as it now
    // stands.
    histories_[static_cast<std::size_t>(history)].Add(text, append);
    RebuildHistoryMenu(history);
}

const std::vector<std::string>& TFieldMenus::HistoryEntries(THistoryId history) const {
    return histories_[static_cast<std::size_t>(history)].Entries();
}

void TFieldMenus::RebuildHistoryMenu(THistoryId history) {
    const auto tag = static_cast<std::size_t>(history);
    QMenu* submenu = historySubmenus_[tag];
    // Clearing deletes the actions the menu owns, together with their connections, before the
    // entries are added again.
    submenu->clear();
    const bool coordinates = IsCoordinateHistory(history);
    // Latitude and longitude share the coordinate image, AzimMenu takes the angle image and
    // DistMenu the distance image.
    const int image = coordinates                       ? kImageCoordEntry
                      : history == THistoryId::AzimMenu ? kImageAngleEntry
                                                        : kImageDistanceEntry;
    for (const std::string& entry : histories_[tag].Entries()) {
        const QString caption = QString::fromStdString(entry);
        QAction* item = submenu->addAction(images_.Icon(image), caption);
        if (coordinates) {
            // Each action's lambda holds its own copy of the caption, so choosing an entry emits
            // that entry's text.
            connect(item, &QAction::triggered, this, [this, caption] { emit CoordinateEntryChosen(caption); });
        } else {
            connect(item, &QAction::triggered, this, [this, caption] { emit AngleDistEntryChosen(caption); });
        }
    }
}

}  // namespace orvanta
