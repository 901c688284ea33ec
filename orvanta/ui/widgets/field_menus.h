#pragma once

#include <array>
#include <string>
#include <vector>

#include <QObject>

#include "tasks/field_history.h"
#include "tasks/input_fields.h"

class QAction;
class QMenu;

namespace orvanta {

class TFieldEdit;
class TImageList;

// The popup menus of the input fields (`LatMenu`, `LonMenu`, `AzimMenu`,
// `DistMenu`): "Копировать", "Вставить" and the submenu "История" with the
// last ten values the calculations accepted. Both fields of a pair share
// one menu. The commands act on the field the menu was opened from (or
// that took Ctrl+C or Ctrl+V); the window carries them out.
class TFieldMenus : public QObject {
    Q_OBJECT

public:
    // Tags of the items "Копировать" and "Вставить".
    static constexpr int kCopyTag = 1;
    static constexpr int kPasteTag = 0;

    explicit TFieldMenus(const TImageList& images);
    ~TFieldMenus() override;

    // Opens `history`'s menu from `field`'s context menu and passes its copy
    // and paste keys on.
    void Attach(TFieldEdit* field, THistoryId history);
    QMenu* HistoryMenu(THistoryId history) const;
    // The field the last command came from; nullptr before any.
    TFieldEdit* PopupField() const { return popupField_; }

    // Puts `text` into a history: at the top, or at the bottom when `append`.
    void AddToHistory(THistoryId history, const std::string& text, bool append);
    const std::vector<std::string>& HistoryEntries(THistoryId history) const;

    // Enables "Вставить" while the clipboard holds text.
    void LatMenuPopup(QMenu* menu);

signals:
    // "Копировать" (itemTag 1) or "Вставить" (itemTag 0).
    void CopyPasteChosen(int itemTag);
    // A coordinate history entry was chosen.
    void CoordinateEntryChosen(const QString& entry);
    // An angle or distance history entry was chosen.
    void AngleDistEntryChosen(const QString& entry);

private:
    void RebuildHistoryMenu(THistoryId history);

    const TImageList& images_;
    std::array<THistoryList, 4> histories_;
    std::array<QMenu*, 4> historyMenus_{};
    std::array<QMenu*, 4> historySubmenus_{};
    std::array<QAction*, 4> pasteItems_{};
    TFieldEdit* popupField_ = nullptr;
};

}  // namespace orvanta
