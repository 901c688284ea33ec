#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QString>

#include "routes/navlog.h"
#include "routes/route_files.h"
#include "routes/route_plan.h"
#include "ui/route/route_host.h"
#include "ui/route/route_sheet.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QRadioButton;
class QSettings;
class QTableWidget;
class QTableWidgetItem;

namespace orvanta {

class TSheetDelegate;

// «Маршрут»: a route planned leg by leg in a window of its own beside the
// main window. The waypoints table takes names and coordinates in any shape
// the coordinate fields take (and lines pasted from the clipboard); the
// legs table below it is planned again at every keystroke: true courses at
// the start and the end of each leg, the declination and the magnetic
// course, distances, and with an airspeed the velocity triangle, times and
// fuel, with the totals. A cell the route cannot take is maroon and says
// why. The ellipsoid and the field model are the main window's. The route
// is opened from and saved to the planners' files, the navlog printed or
// written as a PDF.
class TRouteWindow : public QMainWindow {
    Q_OBJECT

public:
    // Reads the window's own settings from the store and reopens the route
    // file last opened or saved, when there is one.
    TRouteWindow(QWidget* parent, std::unique_ptr<TRouteHost> host);
    ~TRouteWindow() override;

    // --- the waypoints -----------------------------------------------------
    // A new empty row at the end, one before the current row, the selected
    // rows deleted, the current row moved one place up or down.
    void AddPoint();
    void InsertPoint();
    void DeletePoints();
    void MovePointUp();
    void MovePointDown();
    // The clipboard's lines as waypoints after the current row.
    void PastePoints();
    // The same for a text; a line that is no waypoint gets its message
    // and nothing is added. Returns the message, empty when pasted.
    QString PasteText(const QString& text);

    // --- files -------------------------------------------------------------
    // An empty route, after asking about unsaved changes.
    void NewRoute();
    // Asks for a file and opens it, after asking about unsaved changes.
    void OpenRoute();
    // Opens a route file in `format` (by its extension when none); a file
    // that gives no route gets the module's message and changes nothing.
    bool OpenRouteFile(const QString& path, std::optional<routes::TRouteFormat> format = std::nullopt);
    // Saves to the route's file, or asks for one when it has none or its
    // format is read only. False when not saved.
    bool SaveRoute();
    bool SaveRouteAs();
    bool SaveRouteFile(const QString& path, routes::TRouteFormat format);

    // --- the navlog --------------------------------------------------------
    void PrintNavlogClick();
    void PreviewNavlogClick();
    void NavlogPdfClick();
    // Writes the navlog as a PDF; the message when it cannot (the route
    // is incomplete, has no leg, or the file cannot be written).
    QString SaveNavlogPdf(const QString& path);

    // Whether the window may close: with unsaved changes it asks whether
    // to save them («Сохранить», «Не сохранять», «Отмена»).
    bool MayClose();
    // Writes the window's choices, its folder and file into the store.
    void SaveSettings(QSettings& store) const;

    // --- state, for tests ----------------------------------------------------
    std::vector<TSheetRow> Rows() const;
    const TSheetReading& Sheet() const { return sheet_; }
    // The plan of the route as the legs table shows it; none while the
    // route cannot be planned.
    const std::optional<routes::TRoutePlan>& Plan() const { return plan_; }
    const routes::TNavlog& Navlog() const { return navlog_; }
    const routes::TPlanSettings& PlanSettings() const { return planSettings_; }
    // The message shown at the bottom: the first fault, or empty.
    QString StatusText() const;
    QString FilePath() const { return filePath_; }
    bool IsModified() const { return isWindowModified(); }
    // Plans again with the main window's settings as they are now.
    void Recompute();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildActions();
    QWidget* BuildPointsBox();
    QWidget* BuildChoicesBox();
    QWidget* BuildLegsBox();
    void RestoreSettings();

    // The table's rows from texts, and a row's texts into the table.
    void SetRows(const std::vector<TSheetRow>& rows);
    void FillRow(int row, const TSheetRow& texts);
    void InsertRows(int at, const std::vector<TSheetRow>& rows);
    // The wind cells of the first row take nothing: no leg ends there.
    void LockFirstRowWind();
    void PointsEdited();
    void SetModified(bool modified);
    void UpdateTitle();

    // The aircraft's side of the plan from its fields; marks them.
    std::optional<routes::TFlightData> ReadFlight(QString& fault);
    void ShowFaults();
    void ShowLegs();
    QString TotalsText() const;

    navigation::TLengthUnit DistanceUnit() const;
    navigation::TSpeedUnit SpeedUnit() const;
    QString FuelUnit() const;
    std::string PrintLatitude(double arcsec) const;
    std::string PrintLongitude(double arcsec) const;

    // The route as it is saved: every row read, none with a fault.
    std::optional<routes::TRoute> WholeRoute(QString& fault) const;
    // The navlog of the whole route, or the message why there is none.
    std::optional<routes::TNavlog> NavlogToPrint(QString& fault) const;
    // Discards the changes: the route as its file has it, or empty.
    void DiscardChanges();
    // The route of a file, or why there is none: the module's message, or
    // that the file cannot be opened or read. Files are read by Qt, which
    // takes any path the system has.
    routes::TRouteReading ReadRouteAt(const QString& path, std::optional<routes::TRouteFormat> format) const;
    // Shows the route read from a file as the window's unchanged route.
    void TakeRoute(const routes::TRouteReading& reading, const QString& path,
                   std::optional<routes::TRouteFormat> format);
    bool OpenRouteFileQuietly(const QString& path);
    bool AskFile(bool save, QString& path, std::optional<routes::TRouteFormat>& format);
    void RememberFolder(const QString& path);

    std::unique_ptr<TRouteHost> host_;
    TSheetDelegate* delegate_ = nullptr;

    QLineEdit* routeName_ = nullptr;
    QTableWidget* points_ = nullptr;
    QTableWidget* legs_ = nullptr;
    QRadioButton* greatCircle_ = nullptr;
    QRadioButton* rhumb_ = nullptr;
    QRadioButton* declStart_ = nullptr;
    QRadioButton* declMiddle_ = nullptr;
    QComboBox* distanceUnit_ = nullptr;
    QComboBox* speedUnit_ = nullptr;
    QComboBox* fuelUnit_ = nullptr;
    QLineEdit* tas_ = nullptr;
    QLineEdit* windFrom_ = nullptr;
    QLineEdit* windSpeed_ = nullptr;
    QLineEdit* fuelFlow_ = nullptr;
    QLabel* notes_ = nullptr;
    QLabel* totals_ = nullptr;
    QLabel* status_ = nullptr;

    TSheetReading sheet_;
    std::optional<routes::TRoutePlan> plan_;
    routes::TPlanSettings planSettings_;
    routes::TNavlog navlog_;
    // Messages beside the sheet's faults: the flight fields, the field
    // model, the planner's refusal.
    QString otherFault_;
    QString fileNote_;

    QString filePath_;
    std::optional<routes::TRouteFormat> fileFormat_;
    QString folder_;
    bool filling_ = false;
    bool placed_ = false;
    bool restoredGeometry_ = false;
};

}  // namespace orvanta
