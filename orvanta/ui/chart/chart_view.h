#pragma once

#include <memory>
#include <optional>

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include "charts/chart_picture.h"

namespace orvanta {

class TChartPainter;

// The chart's picture in the window: fitted into the view at first (as
// large as the view holds it, in its middle), zoomed
// about the mouse by the wheel, moved by dragging with the left button, and
// fitted again by FitChart (or a double click). The picture is the painter's
// at a larger size: lines and texts keep their widths and sizes, and more
// labels find room as it grows. Without a chart the view shows `Note`.
class TChartView : public QWidget {
    Q_OBJECT

public:
    // Most the picture is enlarged against the fitted view.
    static constexpr double kMostZoom = 64.0;
    // The zoom of one step of the wheel.
    static constexpr double kWheelStep = 1.25;

    explicit TChartView(QWidget* parent);
    ~TChartView() override;

    // Shows a picture, fitted; nullptr shows none.
    void SetChart(std::shared_ptr<const TChartPainter> painter);
    const TChartPainter* Painter() const { return painter_.get(); }
    // A text shown in the middle when there is no chart («Вычисляется…»).
    void SetNote(const QString& note);

    void FitChart();
    // Enlarges the picture `factor` times (less than 1 makes it smaller, down
    // to fitted), keeping the place under `anchor` (view pixels) in place.
    void ZoomBy(double factor, const QPointF& anchor);
    double Zoom() const { return zoom_; }

    // The frame the picture is drawn in now, in its own pixels: the view's
    // pixel p shows the picture's pixel p - Offset().
    charts::TPictureFrame Frame() const;
    QPointF Offset() const { return offset_; }
    // The latitude and longitude under a view pixel; nothing outside the
    // chart's area or without a chart.
    std::optional<TLatLonDeg> PlaceAt(const QPointF& pixel) const;

signals:
    // The mouse moved to a pixel of the view (or left it: nothing).
    void Hovered(std::optional<TLatLonDeg> place);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    charts::TChartArea Area() const;
    // The size of the picture fitted into the view.
    QSizeF FittedSize() const;
    // Keeps the enlarged picture over the whole view, or in its middle.
    void KeepInView();

    std::shared_ptr<const TChartPainter> painter_;
    QString note_;
    double zoom_ = 1.0;
    QPointF offset_;
    std::optional<QPointF> dragFrom_;
};

}  // namespace orvanta
