#pragma once

#include <string>
#include <vector>

// `orvanta-calc isogons --area S W N E --interval DEG ... --export FORMAT
// --out FILE`: a declination chart of an area — the isogonic lines, their
// labels and the zones near the magnetic poles — written as a GeoJSON or
// KML map layer or as an SVG or PNG picture.
namespace orvanta::cli::isogons {

// Runs the subcommand with the arguments after "isogons"; returns the exit
// code: 0 done, 1 the model, the chart or the file failed, 2 a usage error.
int RunIsogonsCommand(const std::vector<std::string>& args);

}  // namespace orvanta::cli::isogons
