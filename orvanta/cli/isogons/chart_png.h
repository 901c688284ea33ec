#pragma once

#include <optional>
#include <string>

#include "charts/declination_chart.h"

// A chart as a PNG picture, drawn by the chart window's painter (Qt's GUI
// module alone, no widgets). A build without the window has no painter:
// ChartPngAvailable says so and orvanta-calc refuses --export png.
namespace orvanta::cli::isogons {

bool ChartPngAvailable();

// The chart's picture width_px wide and as high as its area needs; none
// when the build has no painter or the picture cannot be drawn or encoded.
std::optional<std::string> ChartPng(const charts::TDeclinationChart& chart, double width_px);

}  // namespace orvanta::cli::isogons
