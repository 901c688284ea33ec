#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QMainWindow>

#include "exports/map_export.h"
#include "tasks/input_fields.h"
#include "tasks/run_inputs.h"
#include "tasks/run_output.h"
#include "tasks/run_result.h"
#include "tasks/window_effects.h"
#include "ui/pictures/image_list.h"
#include "ui/settings/settings_store.h"

class QAction;
class QCloseEvent;
class QComboBox;
class QFrame;
class QMenu;
class QToolButton;

namespace orvanta {

class TAnglePanel;
class TChartWindow;
class TDistancePanel;
class TDockLayout;
class TFieldEdit;
class TFieldMenus;
class THelpViewer;
class TNavigatorDialog;
class TOwnerDrawStyle;
class TPointPanel;
class TResultsArea;
class TRouteWindow;
class TSettingsMenu;
class TTaskPicturePanel;
class TTaskSelector;

// The main window: the input column (task selector, points, angles,
// distances, the task picture and "Вычислить") and the results area. Each
// part is a panel that owns its controls; the window holds the state the
// calculation run reads (task, ellipsoid, coordinate format, last computed
// point), carries out the commands that cross from one panel to another,
// hands the run its inputs, and takes the run's output and effects.
class TLLFrm : public QMainWindow, public TRunOutput, public TWindowEffects {
    Q_OBJECT

public:
    explicit TLLFrm(QWidget* parent = nullptr);
    ~TLLFrm() override;

    // --- the calculation run -------------------------------------------
    // The run's inputs as the input column holds them now, read from its
    // fields at once: what a click of "Вычислить" hands the run.
    TRunInputs RunInputs() const;
    // Its output, into the results page.
    void ClearResults() override;
    void AppendResult(const TLogEntry& entry) override;
    // Its effects on the window.
    void SetTaskTitle(const std::string& title) override;
    void SetTaskIcon(int imageIndex) override;
    void ShowMessage(const std::string& text) override;
    void AddToHistory(THistoryId history, const std::string& text) override;
    void SetResultPoint(const std::string& latText, const std::string& lonText) override;
    void EnableCopyButtons(bool enabled) override;
    void ShowResultSheet() override;
    void LoadViewPicture(int number) override;
    // The selected task 1..10 and the settings a run is made with.
    int CurTask() const;
    TEllipsoidChoice WgsEllipsoid() const { return EllipsoidChoiceOf(wgsEllipsoid_); }
    TCoordFormat CoordFormat() const { return coordFormat_; }
    fieldmodels::TModelChoice FieldModelChoice() const { return modelChoice_; }

    // --- commands -------------------------------------------------------
    // Makes the item's task current and rebuilds the input column.
    void MnZad5Click(QAction* item);
    void CalcButClick();
    // Takes a new coordinate format and re-prints the coordinates in it.
    void ApplyCoordFormat(const TCoordFormat& format);
    // Puts `text` into a field history: at the top, or at the bottom when `append`.
    void AddToHistory(THistoryId history, const std::string& text, bool append);
    // Computed point into point 1 (tag 0) or point 2 (tag 1).
    void LLTo1ButClick(int tag);
    void SaveButClick();
    // Writes the shown page to `path`; returns the failure message or empty.
    QString SaveShownPage(const QString& path);
    // Writes the last boundary (task 5 or 9) or crossing (task 10) to `path`
    // as a map file in WGS 84; returns the failure message or empty.
    QString SaveMapFile(TExportFormat format, const QString& path);
    // "Скопировать в буфер" (tag 0) or "Скопировать в блокнот" (tag 1).
    void CopyButClick(int tag);
    void PasteButClick();
    void ClearButClick();
    // Help page of a maker menu item by its tag.
    void SpeedButton1Click(int tag);
    void ZadBoxClick();
    // "Штурманские расчёты" on the tool strip: shows the navigator's dialog,
    // made at the first click.
    void NavigatorButClick();
    // "Маршрут" on the tool strip: shows the route window, made at the
    // first click.
    void RouteButClick();
    // "Карта склонения" on the tool strip: shows the chart window, made at
    // the first click.
    void ChartButClick();

    // --- state, for the settings store and for tests -------------------
    QMenu* ZadMenu() const;
    QMenu* HistoryMenu(THistoryId history) const;
    QMenu* SettingsMenu() const;
    QMenu* HlpMenu() const;
    const THelpViewer& HelpViewer() const;
    // The navigator's dialog; nullptr until it is first opened.
    TNavigatorDialog* NavigatorDialog() const { return navigator_; }
    // The route window; nullptr until it is first opened.
    TRouteWindow* RouteWindow() const { return route_; }
    // The chart window; nullptr until it is first opened.
    TChartWindow* ChartWindow() const { return chart_; }
    const std::vector<std::string>& HistoryEntries(THistoryId history) const;
    int ViewPictureNumber() const;
    bool ZadBoxHot() const;
    bool ZadBoxPressed() const;
    const std::string& ResLatText() const { return resLatText_; }
    const std::string& ResLonText() const { return resLonText_; }
    // Size of a task menu item without the image column (218 x 48 as designed).
    QSize MnZad5MeasureItem() const;
    // Size of a settings menu item: its caption's width + 35, and 30 high.
    QSize EllMenuMeasureItem(const QString& caption) const;
    // What FormClose stores, as it stands now.
    TStoredSettings StoredSettings() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The window as the navigator's dialog sees it (llform_navigator.cpp).
    class TNavigatorPort;

    void BuildInputColumn();
    void BuildButtons();
    void ConnectPanels();
    // Tab goes through the task selector, every input and "Вычислить" in reading order.
    void SetTabOrder();
    void ApplyDocking();
    TFieldEdit* Edit(TEditId edit) const;
    QComboBox* Combo(TChoiceId choice) const;

    // Enables "Вычислить" while every shown coordinate and angle field is valid.
    void UpdateCalcEnabled();
    // Builds the coordinate masks from the format and re-prints the four
    // coordinate fields in it.
    void FmtBoxChange();
    // The field menus' commands on the field they were opened from.
    void CopyPasteMnClick(int itemTag);
    // A text pasted or dropped into a coordinate field: at most 14 of its
    // characters, without the blanks around it, read with its hemisphere.
    void EnterCoordinateText(TFieldEdit* field, const QString& text);
    void LLMenuClick(const QString& entry);
    void AzDistMnClick(const QString& entry);

    // The settings menu and the settings store.
    void OptButClick();
    void WGS841Click(QAction* item);
    // Format and decimals choices: checks the item, takes the format and
    // the decimals from the checked items and re-prints the coordinates.
    void FmtBoxChange(QAction* item);
    void N22Click(QAction* item);
    void N14Click(QAction* item);
    void LastMnClick(QAction* item);
    void mnRightClick(QAction* item);
    // Applies the item's check, which the menu has just inverted.
    void StayOnTopMnClick(QAction* item);
    // "Магнитная модель": a model item; "Из файла…" asks for the file and
    // keeps the previous choice when it is not a readable model.
    void MagModelMenuClick(QAction* item);
    // The date item: asks for the date ("ДД.ММ.ГГГГ" or "ГГГГ-ММ-ДД",
    // empty for today) until it is one or the dialog is cancelled.
    void ModelDateClick();
    void SetStayOnTop(bool onTop);
    void ApplyPlacement(const TWindowPlacement& placement);
    TWindowPlacement CurrentPlacement() const;
    // Reads the store and applies it, in the order the window starts up in;
    // returns the stored task.
    int LoadSettings();
    // Writes settings, last inputs, task, histories and placement to the store.
    void FormClose();
    // The navigator's button on the tool strip, and its histories written
    // at close when its dialog was opened.
    void AddNavigatorButton();
    void SaveNavigatorSettings();
    // The route window's button on the tool strip, its settings written at
    // close when it was opened, and its question about unsaved changes
    // before the window closes (ui/route/llform_route.cpp).
    void AddRouteButton();
    void SaveRouteSettings();
    bool RouteWindowMayClose();
    // The chart window's button on the tool strip, and its fields written
    // at close when it was opened (chart/llform_chart.cpp).
    void AddChartButton();
    void SaveChartSettings();

    // Window state.
    int wgsEllipsoid_ = 0;
    TCoordFormat coordFormat_;
    fieldmodels::TModelChoice modelChoice_;
    std::string resLatText_;
    std::string resLonText_;
    // The boundary or crossing of the last completed run that built one, for the map files.
    std::optional<TRunFigure> mapFigure_;
    // The map formats a figure can be written in.
    static std::vector<TExportFormat> MapFormatsOf(const TRunFigure& figure);
    TImageList ILst;
    TOwnerDrawStyle* ownerDrawStyle_ = nullptr;

    // The input column and its panels.
    QWidget* LLPnl = nullptr;
    TDockLayout* LLDock = nullptr;
    TTaskSelector* selector_ = nullptr;
    TPointPanel* points_ = nullptr;
    TAnglePanel* angles_ = nullptr;
    TDistancePanel* distances_ = nullptr;
    TTaskPicturePanel* picture_ = nullptr;
    QFrame* CalcPnl = nullptr;
    QToolButton* OptBut = nullptr;
    QToolButton* CalcBut = nullptr;

    // The results area and the menus.
    TResultsArea* results_ = nullptr;
    TFieldMenus* fieldMenus_ = nullptr;
    TSettingsMenu* settingsMenu_ = nullptr;
    TNavigatorDialog* navigator_ = nullptr;
    TRouteWindow* route_ = nullptr;
    TChartWindow* chart_ = nullptr;
};

}  // namespace orvanta
