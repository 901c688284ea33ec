// The commands of the settings menu, and the start-up and close steps that
// read and write the settings store.
#include <array>
#include <memory>
#include <utility>

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QSettings>
#include <QToolButton>

#include "ui/main_window/dock_layout.h"
#include "ui/main_window/llform.h"
#include "ui/main_window/results_area.h"
#include "ui/main_window/task_selector.h"
#include "ui/panels/angle_panel.h"
#include "ui/panels/point_panel.h"
#include "ui/settings/settings_menu.h"
#include "ui/widgets/field_edit.h"

namespace orvanta {

void TLLFrm::OptButClick() { settingsMenu_->popup(OptBut->mapToGlobal(QPoint(-1, -1))); }

void TLLFrm::WGS841Click(QAction* item) {
    item->setChecked(true);
    wgsEllipsoid_ = TSettingsMenu::Tag(item);
}

void TLLFrm::FmtBoxChange(QAction* item) {
    item->setChecked(true);
    coordFormat_.Format = settingsMenu_->CheckedFormat();
    coordFormat_.Decimals = settingsMenu_->CheckedDecimals();
    FmtBoxChange();
}

void TLLFrm::N22Click(QAction* item) {
    item->setChecked(true);
    angles_->ReprintAngles(TSettingsMenu::Tag(item));
}

void TLLFrm::N14Click(QAction* item) {
    item->setChecked(true);
    coordFormat_.Latin = TSettingsMenu::Tag(item) != 0;
    // The items change in place, so every list keeps its selected index.
    points_->SetHemisphereItems(coordFormat_.Latin);
}

void TLLFrm::LastMnClick(QAction* item) {
    item->setChecked(true);
    coordFormat_.LetterFirst = TSettingsMenu::Tag(item) != 0;
}

void TLLFrm::mnRightClick(QAction* item) {
    item->setChecked(true);
    auto* dock = static_cast<TDockLayout*>(centralWidget()->layout());
    dock->removeWidget(LLPnl);
    dock->AddDocked(LLPnl, TSettingsMenu::Tag(item) != 0 ? TDock::Right : TDock::Left);
    ApplyDocking();
}

void TLLFrm::StayOnTopMnClick(QAction* item) { SetStayOnTop(item->isChecked()); }

void TLLFrm::SetStayOnTop(bool onTop) {
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) {
        return;
    }
    // Changing a window flag hides a shown window; show it again.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown) {
        show();
    }
}

void TLLFrm::ApplyPlacement(const TWindowPlacement& placement) {
    setGeometry(placement.NormalRect());
    // A minimised window comes back as a normal one: a program that starts
    // out of sight looks as if it had not started.
    if (placement.ShowCmd == kShowMaximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

TWindowPlacement TLLFrm::CurrentPlacement() const {
    TWindowPlacement placement;
    placement.Length = kPlacementBytes;
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    placement.Left = normal.left();
    placement.Top = normal.top();
    placement.Right = normal.left() + normal.width();
    placement.Bottom = normal.top() + normal.height();
    if (isMinimized()) {
        placement.ShowCmd = kShowMinimized;
    } else if (isMaximized()) {
        placement.ShowCmd = kShowMaximized;
    } else {
        placement.ShowCmd = kShowNormal;
    }
    return placement;
}

int TLLFrm::LoadSettings() {
    // The store. A missing or damaged value keeps the first-start default;
    // the last inputs keep the fields' present texts.
    TStoredSettings stored;
    stored.Azim = Edit(TEditId::AzEdt)->text();
    stored.Azim1 = Edit(TEditId::AzEdt1)->text();
    stored.Dist = Edit(TEditId::DistEdt)->text();
    stored.Dist1 = Edit(TEditId::DistEdt1)->text();
    stored.Lat1 = Edit(TEditId::LatEdt)->FullEditText();
    stored.Lon1 = Edit(TEditId::LonEdt)->FullEditText();
    stored.Lat2 = Edit(TEditId::Lat2Edt)->FullEditText();
    stored.Lon2 = Edit(TEditId::Lon2Edt)->FullEditText();
    stored.Load(*OpenSettingsStore());

    // The direction, unit and hemisphere lists.
    Combo(TChoiceId::AzBox)->setCurrentIndex(stored.Azm);
    Combo(TChoiceId::AzBox1)->setCurrentIndex(stored.Azm1);
    Combo(TChoiceId::UnitBox)->setCurrentIndex(stored.Unit);
    Combo(TChoiceId::UnitBox1)->setCurrentIndex(stored.Unit1);
    Combo(TChoiceId::NSLst)->setCurrentIndex(stored.NS1);
    Combo(TChoiceId::WELst)->setCurrentIndex(stored.WE1);
    Combo(TChoiceId::NS2Lst)->setCurrentIndex(stored.NS2);
    Combo(TChoiceId::WE2Lst)->setCurrentIndex(stored.WE2);

    // Stay on top and the side of the input column.
    settingsMenu_->SetStayOnTop(stored.StayOnTop);
    mnRightClick(settingsMenu_->SideItem(stored.LRWin));
    SetStayOnTop(settingsMenu_->StayOnTop());

    // The placement, when stored, sound and on a screen.
    if (stored.Window) {
        ApplyPlacement(*stored.Window);
    }

    // The coordinate format and its menu choices. The hemisphere lists take
    // the stored letters at once, so that they agree with the checked letter
    // choice.
    coordFormat_ = stored.Format;
    settingsMenu_->ShowFormat(coordFormat_);
    points_->SetHemisphereItems(coordFormat_.Latin);

    // The ellipsoid.
    wgsEllipsoid_ = stored.Elps;
    settingsMenu_->ShowEllipsoid(wgsEllipsoid_);

    // The main-field model and its date.
    modelChoice_ = stored.Model;
    settingsMenu_->ShowModelChoice(modelChoice_);

    // The last inputs, as plain text before the masks are set.
    Edit(TEditId::AzEdt)->setText(stored.Azim);
    Edit(TEditId::AzEdt1)->setText(stored.Azim1);
    Edit(TEditId::DistEdt)->setText(stored.Dist);
    Edit(TEditId::DistEdt1)->setText(stored.Dist1);
    Edit(TEditId::LatEdt)->setText(stored.Lat1);
    Edit(TEditId::LonEdt)->setText(stored.Lon1);
    Edit(TEditId::Lat2Edt)->setText(stored.Lat2);
    Edit(TEditId::Lon2Edt)->setText(stored.Lon2);

    // Where and as what the save dialog last saved.
    results_->SetSaveDialogStart(stored.SaveFolder, stored.SaveFileType);

    // The histories, in their stored order.
    const std::array<std::pair<THistoryId, const QStringList*>, 4> histories = {{
        {THistoryId::LatMenu, &stored.LatHistory},
        {THistoryId::LonMenu, &stored.LonHistory},
        {THistoryId::DistMenu, &stored.DistHistory},
        {THistoryId::AzimMenu, &stored.AzimHistory},
    }};
    for (const auto& [history, entries] : histories) {
        for (const QString& entry : *entries) {
            AddToHistory(history, entry.toStdString(), true);
        }
    }

    // The masks follow the format, which re-prints the coordinates in it.
    FmtBoxChange(settingsMenu_->FormatItem(coordFormat_.Format));
    return stored.Zadacha;
}

TStoredSettings TLLFrm::StoredSettings() const {
    TStoredSettings stored;
    stored.Azm = Combo(TChoiceId::AzBox)->currentIndex();
    stored.Azm1 = Combo(TChoiceId::AzBox1)->currentIndex();
    stored.Unit = Combo(TChoiceId::UnitBox)->currentIndex();
    stored.Unit1 = Combo(TChoiceId::UnitBox1)->currentIndex();
    stored.NS1 = Combo(TChoiceId::NSLst)->currentIndex();
    stored.WE1 = Combo(TChoiceId::WELst)->currentIndex();
    stored.NS2 = Combo(TChoiceId::NS2Lst)->currentIndex();
    stored.WE2 = Combo(TChoiceId::WE2Lst)->currentIndex();
    stored.Elps = wgsEllipsoid_;
    stored.Model = modelChoice_;
    stored.StayOnTop = settingsMenu_->StayOnTop();
    stored.LRWin = settingsMenu_->ColumnOnLeft();
    stored.Window = CurrentPlacement();
    stored.Format = coordFormat_;
    stored.Lat1 = Edit(TEditId::LatEdt)->FullEditText();
    stored.Lon1 = Edit(TEditId::LonEdt)->FullEditText();
    stored.Lat2 = Edit(TEditId::Lat2Edt)->FullEditText();
    stored.Lon2 = Edit(TEditId::Lon2Edt)->FullEditText();
    stored.Azim = Edit(TEditId::AzEdt)->text();
    stored.Azim1 = Edit(TEditId::AzEdt1)->text();
    stored.Dist = Edit(TEditId::DistEdt)->text();
    stored.Dist1 = Edit(TEditId::DistEdt1)->text();
    stored.Zadacha = CurTask();
    stored.SaveFolder = results_->SaveFolder();
    stored.SaveFileType = results_->SaveFileType();
    auto entries = [this](THistoryId history) {
        QStringList texts;
        for (const std::string& entry : HistoryEntries(history)) {
            texts.append(QString::fromStdString(entry));
        }
        return texts;
    };
    stored.LatHistory = entries(THistoryId::LatMenu);
    stored.LonHistory = entries(THistoryId::LonMenu);
    stored.DistHistory = entries(THistoryId::DistMenu);
    stored.AzimHistory = entries(THistoryId::AzimMenu);
    return stored;
}

void TLLFrm::FormClose() {
    SaveNavigatorSettings();
    SaveRouteSettings();
    SaveChartSettings();
    if (const QString failure = SaveSettings(StoredSettings()); !failure.isEmpty()) ShowMessage(failure.toStdString());
}

void TLLFrm::closeEvent(QCloseEvent* event) {
    // A route with unsaved changes is asked about first; "Отмена" keeps
    // both windows open and stores nothing.
    if (!RouteWindowMayClose()) {
        event->ignore();
        return;
    }
    FormClose();
    QMainWindow::closeEvent(event);
}

}  // namespace orvanta
