#include "ui/chart/chart_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "ui/chart/chart_painter.h"

namespace orvanta {

namespace {

// A wheel's notch, in the eighths of a degree the wheel event counts.
constexpr double kNotchEighths = 120.0;

}  // namespace

TChartView::TChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ChartView"));
    setMouseTracking(true);
    setMinimumSize(320, 240);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TChartView::~TChartView() = default;

void TChartView::SetChart(std::shared_ptr<const TChartPainter> painter) {
    painter_ = std::move(painter);
    FitChart();
}

void TChartView::SetNote(const QString& note) {
    note_ = note;
    update();
}

void TChartView::FitChart() {
    zoom_ = 1.0;
    offset_ = QPointF();
    KeepInView();
    update();
}

void TChartView::ZoomBy(double factor, const QPointF& anchor) {
    // The place under the anchor stays under it. The room for the labels
    // round the area keeps its size, so the picture does not simply scale.
    const QPointF before = anchor - offset_;
    const TLatLonDeg under = Frame().FromPicture({before.x(), before.y()});
    zoom_ = std::clamp(zoom_ * factor, 1.0, kMostZoom);
    const charts::TPicturePoint after = Frame().ToPicture(under);
    offset_ = anchor - QPointF(after.x, after.y);
    KeepInView();
    update();
}

charts::TChartArea TChartView::Area() const {
    return painter_ ? painter_->Picture().area : charts::TChartArea{-90.0, -180.0, 90.0, 180.0};
}

QSizeF TChartView::FittedSize() const {
    // The area as large as the view holds it, with the room round it for
    // the labels and the title, as the saved pictures have it.
    using charts::TPictureFrame;
    const TPictureFrame inView(Area(), width(), height());
    return {inView.AreaRight() - inView.AreaLeft() + TPictureFrame::kLeft_px + TPictureFrame::kRight_px,
            inView.AreaBottom() - inView.AreaTop() + TPictureFrame::kTop_px + TPictureFrame::kBottom_px};
}

charts::TPictureFrame TChartView::Frame() const {
    const QSizeF size = FittedSize() * zoom_;
    return charts::TPictureFrame(Area(), size.width(), size.height());
}

std::optional<TLatLonDeg> TChartView::PlaceAt(const QPointF& pixel) const {
    if (!painter_) return std::nullopt;
    const QPointF inPicture = pixel - offset_;
    const TLatLonDeg place = Frame().FromPicture({inPicture.x(), inPicture.y()});
    const charts::TChartArea& area = painter_->Picture().area;
    if (place.lat < area.south_deg || place.lat > area.north_deg || place.lon < area.west_deg ||
        place.lon > area.east_deg)
        return std::nullopt;
    return place;
}

void TChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!painter_) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter, note_);
        return;
    }
    painter.translate(offset_);
    painter_->Paint(painter, Frame());
    if (!note_.isEmpty()) {
        painter.resetTransform();
        const QRect noteBox = painter.fontMetrics().boundingRect(note_).adjusted(-8, -4, 8, 4);
        const QRect placed(rect().center() - noteBox.center(), noteBox.size());
        painter.fillRect(placed, QColor(255, 255, 255, 220));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(placed, Qt::AlignCenter, note_);
    }
}

void TChartView::resizeEvent(QResizeEvent*) { KeepInView(); }

void TChartView::wheelEvent(QWheelEvent* event) {
    const double notches = event->angleDelta().y() / kNotchEighths;
    if (painter_ && notches != 0.0) ZoomBy(std::pow(kWheelStep, notches), event->position());
    event->accept();
}

void TChartView::mousePressEvent(QMouseEvent* event) {
    if (painter_ && event->button() == Qt::LeftButton) {
        dragFrom_ = event->position();
        setCursor(Qt::ClosedHandCursor);
    }
}

void TChartView::mouseMoveEvent(QMouseEvent* event) {
    if (dragFrom_) {
        offset_ += event->position() - *dragFrom_;
        dragFrom_ = event->position();
        KeepInView();
        update();
    }
    emit Hovered(PlaceAt(event->position()));
}

void TChartView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragFrom_.reset();
        unsetCursor();
    }
}

void TChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) FitChart();
}

void TChartView::leaveEvent(QEvent*) { emit Hovered(std::nullopt); }

void TChartView::KeepInView() {
    // A picture narrower (or lower) than the view stands in its middle; a
    // larger one covers it.
    const QSizeF picture = FittedSize() * zoom_;
    const auto keep = [](double offset, double view, double size) {
        return size <= view ? (view - size) / 2.0 : std::clamp(offset, view - size, 0.0);
    };
    offset_ = {keep(offset_.x(), width(), picture.width()), keep(offset_.y(), height(), picture.height())};
}

}  // namespace orvanta
