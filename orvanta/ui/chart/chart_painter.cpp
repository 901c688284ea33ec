#include "ui/chart/chart_painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QBuffer>
#include <QColor>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>

namespace orvanta {

namespace {

using charts::TPictureFrame;
using charts::TPicturePoint;
using charts::TPictureText;
using charts::TTextPlace;

QColor Colour(const char* hex, double opacity = 1.0) {
    QColor colour = QColor::fromString(QLatin1String(hex));
    colour.setAlphaF(static_cast<float>(opacity));
    return colour;
}

QPointF ToPicture(const TPictureFrame& frame, const TLatLonDeg& p) {
    const TPicturePoint at = frame.ToPicture(p);
    return {at.x, at.y};
}

QPolygonF Polygon(const TPictureFrame& frame, const std::vector<TLatLonDeg>& points) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const TLatLonDeg& p : points) polygon << ToPicture(frame, p);
    return polygon;
}

QFont PixelFont(double size_px) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(size_px)));
    return font;
}

charts::TTextSize MeasuredSize(const QFontMetricsF& metrics, const TPictureText& text) {
    return {metrics.horizontalAdvance(QString::fromStdString(text.text)), metrics.height()};
}

// A text at its place, anchored as the SVG writer anchors it: centred on
// the point along its line, ending left of it, centred below it, or
// starting right of it and above it.
void PaintText(QPainter& painter, const TPictureFrame& frame, const QFontMetricsF& metrics, const TPictureText& text) {
    const QString content = QString::fromStdString(text.text);
    const charts::TTextSize size = MeasuredSize(metrics, text);
    if (text.kind != charts::TPictureTextKind::GraticuleLabel) {
        QPolygonF ground;
        for (const TPicturePoint& p : charts::TextCorners(frame, text, size, charts::kGroundPadding_px))
            ground << QPointF(p.x, p.y);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Colour("#ffffff", charts::kGroundOpacity));
        painter.drawPolygon(ground);
    }
    const QPointF at = ToPicture(frame, text.at);
    const double toBaseline = charts::kMiddleAboveBaseline * charts::kPictureFont_px;
    painter.setPen(Colour(charts::TextColour(text.kind)));
    switch (text.place) {
        case TTextPlace::Along: {
            painter.save();
            painter.translate(at);
            painter.rotate(frame.TextAngleDeg(text));
            painter.drawText(QPointF(-size.width_px / 2.0, toBaseline), content);
            painter.restore();
            break;
        }
        case TTextPlace::LeftOf:
            painter.drawText(QPointF(at.x() - charts::kTextGap_px - size.width_px, at.y() + toBaseline), content);
            break;
        case TTextPlace::Below:
            painter.drawText(
                QPointF(at.x() - size.width_px / 2.0, at.y() + toBaseline + charts::kTextGap_px + size.height_px / 2.0),
                content);
            break;
        case TTextPlace::RightOf:
            painter.drawText(
                QPointF(at.x() + charts::kTextGap_px, at.y() + toBaseline - charts::kTextGap_px - size.height_px / 2.0),
                content);
            break;
    }
}

}  // namespace

TChartPainter::TChartPainter(charts::TChartPicture picture) : picture_(std::move(picture)) {}

QFont TChartPainter::LabelFont() { return PixelFont(charts::kPictureFont_px); }

QFont TChartPainter::TitleFont() { return PixelFont(charts::kTitleFont_px); }

const std::vector<std::size_t>& TChartPainter::TextsFor(const TPictureFrame& frame) const {
    if (frame.Width() != fittingWidth_px_ || frame.Height() != fittingHeight_px_) {
        const QFontMetricsF metrics(LabelFont());
        fitting_ = charts::TextsThatFit(picture_, frame,
                                        [&metrics](const TPictureText& text) { return MeasuredSize(metrics, text); });
        fittingWidth_px_ = frame.Width();
        fittingHeight_px_ = frame.Height();
    }
    return fitting_;
}

void TChartPainter::Paint(QPainter& painter, const TPictureFrame& frame) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(QRectF(0.0, 0.0, frame.Width(), frame.Height()), Qt::white);

    for (const charts::TPictureArea& area : picture_.areas) {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        for (const std::vector<TLatLonDeg>& ring : area.rings) {
            path.addPolygon(Polygon(frame, ring));
            path.closeSubpath();
        }
        const charts::TAreaLook look = charts::AreaLook(area.zone);
        QPen outline(Colour(look.colour), look.outline_px);
        outline.setJoinStyle(Qt::MiterJoin);
        painter.setPen(outline);
        painter.setBrush(Colour(look.colour, look.fillOpacity));
        painter.drawPath(path);
    }

    painter.setBrush(Qt::NoBrush);
    for (const charts::TPictureLine& line : picture_.lines) {
        const charts::TStrokeLook look = charts::StrokeLook(line.stroke);
        QPen pen(Colour(look.colour), look.width_px);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawPolyline(Polygon(frame, line.points));
    }

    const QFont labelFont = LabelFont();
    const QFontMetricsF metrics(labelFont);
    painter.setFont(labelFont);
    for (const std::size_t k : TextsFor(frame)) PaintText(painter, frame, metrics, picture_.texts[k]);

    painter.setPen(QPen(Qt::white, 1.0));
    painter.setBrush(Qt::black);
    for (const charts::TPictureMark& mark : picture_.marks)
        painter.drawEllipse(ToPicture(frame, mark.at), charts::kMarkRadius_px, charts::kMarkRadius_px);

    painter.setFont(TitleFont());
    painter.setPen(Qt::black);
    painter.drawText(QPointF(TPictureFrame::kLeft_px, charts::kTitleBaseline_px),
                     QString::fromStdString(picture_.title));
    painter.restore();
}

QImage TChartPainter::Image(int width_px) const {
    if (width_px > kMostChartWidth_px || qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return {};
    const double width = std::max(width_px, kLeastChartWidth_px);
    const double height = TPictureFrame::HeightFor(picture_.area, width);
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    Paint(painter, TPictureFrame(picture_.area, width, height));
    return image;
}

QByteArray TChartPainter::PngBytes(int width_px) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    const QImage image = Image(width_px);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
    return bytes;
}

QImage ChartImage(const charts::TDeclinationChart& chart, int width_px) {
    return TChartPainter(charts::DescribeChart(chart)).Image(width_px);
}

QByteArray ChartPng(const charts::TDeclinationChart& chart, int width_px) {
    return TChartPainter(charts::DescribeChart(chart)).PngBytes(width_px);
}

}  // namespace orvanta
