#pragma once

#include <optional>
#include <string>

#include "charts/chart_picture.h"

// A chart picture as PNG bytes, drawn by the window's painter (QtGui only,
// no widgets). A build without the window has no painter: ChartPngAvailable
// says so and orvanta-calc refuses --export png with a message.
namespace orvanta::cli::isogons {

bool ChartPngAvailable();

// The picture width_px wide and as high as its area needs; none when the
// build has no painter or the image cannot be encoded.
std::optional<std::string> ChartPng(const charts::TChartPicture& picture, double width_px);

}  // namespace orvanta::cli::isogons
