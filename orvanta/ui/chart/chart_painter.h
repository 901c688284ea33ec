#pragma once

#include <cstddef>
#include <vector>

#include <QByteArray>
#include <QFont>
#include <QImage>

#include "charts/chart_picture.h"
#include "charts/declination_chart.h"

class QPainter;

namespace orvanta {

// Draws a declination chart's picture with Qt's painter as the chart's SVG
// writer writes it: white ground, the zones, the graticule, the frame, the
// isogons, the labels that fit on their white ground, the marked points and
// the title, in the looks the picture description gives. It needs Qt's GUI
// module only (a QPainter on a QImage), so the window and orvanta-calc draw
// the same picture; a program without a window makes a QGuiApplication
// (the "offscreen" platform will do) before it draws.
class TChartPainter {
public:
    explicit TChartPainter(charts::TChartPicture picture);

    const charts::TChartPicture& Picture() const { return picture_; }

    // Draws the picture mapped by `frame` onto `painter`, whose coordinates
    // are the frame's pixels. The painter's clip, if any, is kept.
    void Paint(QPainter& painter, const charts::TPictureFrame& frame) const;

    // The picture width_px wide (at least kLeastChartWidth_px, as the SVG
    // writer draws it) and as high as the area needs (TPictureFrame::HeightFor).
    // A null image when width_px is beyond kMostChartWidth_px or no
    // QGuiApplication has been made (the texts need its fonts).
    QImage Image(int width_px) const;
    // The same picture as the bytes of a PNG file; empty when it could not
    // be drawn or encoded.
    QByteArray PngBytes(int width_px) const;

    // The fonts of the labels (kPictureFont_px) and of the title
    // (kTitleFont_px): DejaVu Sans, or Liberation Sans where it is missing.
    static QFont LabelFont();
    static QFont TitleFont();

private:
    // The texts that fit the frame measured in the label font; remembered
    // for the last frame size, since a pan keeps them and a repaint of the
    // same view would find them again.
    const std::vector<std::size_t>& TextsFor(const charts::TPictureFrame& frame) const;

    charts::TChartPicture picture_;
    mutable std::vector<std::size_t> fitting_;
    mutable double fittingWidth_px_ = -1.0;
    mutable double fittingHeight_px_ = -1.0;
};

// The width of the pictures the SVG writer and Image draw at the least, and
// the widest picture Image draws, pixels.
inline constexpr int kLeastChartWidth_px = 200;
inline constexpr int kMostChartWidth_px = 8000;

// The picture of a chart as the window saves it when no point is marked
// (DescribeChart, then TChartPainter::Image), for a program without a window
// such as orvanta-calc: width_px wide and as high as the area needs. A null
// image or empty bytes in the cases TChartPainter::Image and PngBytes name.
QImage ChartImage(const charts::TDeclinationChart& chart, int width_px);
QByteArray ChartPng(const charts::TDeclinationChart& chart, int width_px);

}  // namespace orvanta
