#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QDialog>

#include "ui/navigator/nav_histories.h"
#include "ui/navigator/nav_pages.h"
#include "ui/pictures/image_list.h"

class QComboBox;
class QLabel;
class QMenu;
class QSettings;
class QTabWidget;
class QToolButton;

namespace orvanta {

class TFieldEdit;
class TNavigatorHost;

// "Штурманские расчёты": the navigator's computations in one non-modal
// dialog, a page for each group (the velocity triangle, speeds, altitudes,
// time and fuel, turns, units), each page with a list of its variants. The
// fields look and behave as those of the main window: navy while they hold
// a number, maroon when not, Ctrl+C, Ctrl+V and a context menu with their
// history; "Вычислить" (or Enter) computes while every field shown holds a
// number, and the answer goes into the main window's results log. A refused
// entry gets its message and changes nothing.
class TNavigatorDialog : public QDialog {
    Q_OBJECT

public:
    // Reads the histories and the page last shown from the settings store.
    TNavigatorDialog(QWidget* parent, std::unique_ptr<TNavigatorHost> host);
    ~TNavigatorDialog() override;

    // Computes the variant shown, when "Вычислить" is enabled.
    void CalcButClick();
    // Writes the histories, the page and the variants shown into the store.
    void SaveSettings(QSettings& store) const;
    // A field's history, newest first.
    const std::vector<std::string>& HistoryEntries(const std::string& field) const;
    // The context menu of the fields (as last opened).
    QMenu* FieldMenu() const { return fieldMenu_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The first time it is shown the dialog finds a place beside the main window.
    void showEvent(QShowEvent* event) override;

private:
    struct TField;
    struct TPage;

    void BuildPage(const TNavPageDef& def);
    // Shows the fields of the page's chosen variant and sizes nothing.
    void ShowVariant(TPage& page);
    void FieldChanged(TField& field);
    // Enables "Вычислить" while every field of the variant shown holds a number.
    void UpdateCalcEnabled();
    bool FieldCounts(const TField& field) const;
    bool FieldValid(const TField& field) const;
    TPage& ShownPage();
    const TNavVariant& ShownVariant(const TPage& page) const;
    // The field menu: copy, paste and the history.
    void OpenFieldMenu(TField& field, const QPoint& globalPos);
    void ApplyEntry(TField& field, const std::string& entry);
    void RestoreSettings();
    void KeepTheLargestSize();
    void PlaceBesideWindow();

    std::unique_ptr<TNavigatorHost> host_;
    TImageList images_;
    TNavHistories histories_;
    std::vector<std::unique_ptr<TPage>> pages_;
    QTabWidget* pagesTabs_ = nullptr;
    QToolButton* calcBut_ = nullptr;
    QMenu* fieldMenu_ = nullptr;
    bool placed_ = false;
};

}  // namespace orvanta
