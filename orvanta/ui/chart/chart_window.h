#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QString>
#include <QWidget>

#include "charts/chart_field.h"
#include "charts/declination_chart.h"
#include "exports/datum_shift.h"
#include "tasks/run_inputs.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSettings;
class QSpinBox;
class QToolButton;

namespace orvanta {

class TChartPainter;
class TChartView;

// Where the area of the chart comes from.
enum class TChartAreaSource : int {
    Typed = 0,    // the four edges as typed
    Corners = 1,  // point 1 and point 2 of the main window as opposite corners
    Around = 2,   // point 1 with a margin on every side
};

// The files a chart is saved as.
enum class TChartFileKind { Png, Svg };

// «Карта склонения»: a non-modal window that draws the declination chart
// of an area for the model, date and ellipsoid chosen in the main window —
// isogons at the chosen interval with their labels, the zones near the
// magnetic poles, a graticule and the points of the current task — and
// saves it as PNG or SVG. The chart is built on other threads, so the
// window and the main window stay responsive; a refused request gets the
// message that says why and changes nothing. The mouse over the chart puts
// the model's declination, yearly change and horizontal field at that place
// in the status line.
class TChartWindow : public QWidget {
    Q_OBJECT

public:
    // Reads its fields from the settings store (writing nothing);
    // `mainInputs` gives the main window's inputs as they stand: the points,
    // the task, the ellipsoid and the field model.
    TChartWindow(QWidget* parent, std::function<TRunInputs()> mainInputs);
    ~TChartWindow() override;

    // «Построить»: reads the request and starts building the chart; a request
    // that is refused gets its message at once. Nothing while one is built.
    void BuildButClick();
    bool IsComputing() const { return computing_; }
    // «Сохранить…»: asks for a PNG or SVG file and writes the chart shown.
    void SaveButClick();
    // Writes the chart shown, as wide as the width box says; returns the
    // failure message or an empty text.
    QString SaveChartFile(const QString& path, TChartFileKind kind) const;

    // The chart shown; nullptr before the first one is built.
    const TChartPainter* ShownChart() const;
    TChartView* View() const { return view_; }
    // What the status line says of the field at a place of the chart shown.
    QString PlaceText(const TLatLonDeg& place) const;

    // Writes the area, the interval, the step and the picture's width of
    // the last chart built (as loaded, when none was) into the store.
    void SaveSettings(QSettings& store) const;

signals:
    // A build has ended: the chart is shown, or its refusal was told.
    void BuildEnded(bool built);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The texts of the window's fields, as stored.
    struct TFieldTexts {
        int source = static_cast<int>(TChartAreaSource::Typed);
        QString south, west, north, east;
        QString margin, interval, step;
    };
    // What a build hands back from its thread.
    struct TBuildOutcome {
        bool built = false;
        charts::TDeclinationChart chart;
        charts::TChartError error;
    };
    // What the window shows of the chart built last.
    struct TShown {
        std::shared_ptr<const TChartPainter> painter;
        charts::TChartField field;
    };

    void BuildControls();
    void LoadSettings();
    TFieldTexts TypedTexts() const;
    void ShowTexts(const TFieldTexts& texts);
    // Shows the edges of the area the points give, when the source is a
    // point; false, with `error`, when a point does not read.
    bool FillEdgesFromPoints(std::string& error);
    // The same, silent when a point does not read (yet).
    void ShowEdgesFromPoints();
    void AreaSourceChange();
    // The model and ellipsoid the next chart is built for, in the label.
    void ShowModelChoice();
    void ChartBuilt();
    void ShowStatus(const QString& text);
    void Refuse(const QString& message);

    std::function<TRunInputs()> mainInputs_;
    TFieldTexts accepted_;

    QComboBox* sourceBox_ = nullptr;
    QLineEdit* southEdt_ = nullptr;
    QLineEdit* westEdt_ = nullptr;
    QLineEdit* northEdt_ = nullptr;
    QLineEdit* eastEdt_ = nullptr;
    QLineEdit* marginEdt_ = nullptr;
    QComboBox* intervalBox_ = nullptr;
    QComboBox* stepBox_ = nullptr;
    QLabel* modelLbl_ = nullptr;
    QToolButton* buildBut_ = nullptr;
    QSpinBox* widthBox_ = nullptr;
    QToolButton* saveBut_ = nullptr;
    QToolButton* fitBut_ = nullptr;
    TChartView* view_ = nullptr;
    QLabel* statusLbl_ = nullptr;

    bool computing_ = false;
    // The request being built, its field and its marks.
    struct TPending;
    std::unique_ptr<TPending> pending_;
    QFutureWatcher<TBuildOutcome>* watcher_ = nullptr;
    QElapsedTimer buildTime_;
    std::optional<TShown> shown_;
    // The status line while the mouse is off the chart.
    QString restingStatus_;
};

}  // namespace orvanta
