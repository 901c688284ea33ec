#pragma once

#include <string>

#include "charts/chart_picture.h"

// A chart picture as an SVG 1.1 document, written without a painter, so that
// orvanta-calc draws the same picture as the window with no graphics library.
namespace orvanta::charts {

// The picture width_px wide (at least 200) and as high as the area needs
// (TPictureFrame::HeightFor): white ground, the zones filled half
// transparent, the graticule, the frame, the isogons (the agonic line
// heavier), the marked points, the labels on a white halo and the title.
// Texts in the font families "DejaVu Sans", "Liberation Sans", sans-serif.
std::string WriteChartSvg(const TChartPicture& picture, double width_px);

}  // namespace orvanta::charts
