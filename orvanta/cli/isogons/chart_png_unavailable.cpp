// The build without the window (no Qt): no painter for a PNG picture.
#include "cli/isogons/chart_png.h"

namespace orvanta::cli::isogons {

bool ChartPngAvailable() { return false; }

std::optional<std::string> ChartPng(const charts::TDeclinationChart&, double) { return std::nullopt; }

}  // namespace orvanta::cli::isogons
