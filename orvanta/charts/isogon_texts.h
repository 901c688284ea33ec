#pragma once

#include <optional>
#include <string>

// The texts a chart writes beside its isogons, in the program's letters:
// east declination «В», west «З».
namespace orvanta::charts {

// Decimals that write every multiple of the interval exactly: 0 for whole
// degrees, 1 for 0.5°, up to 3.
int LevelDecimals(double interval_deg);

// «12°В», «7.5°З»; «0°» and «180°» without a letter.
std::string DeclinationText(double level_deg, int decimals);

// «+5′/год», «-3′/год», «0′/год»: the yearly change in whole minutes of arc.
std::string YearlyChangeText(double change_minPerYear);

// «12°В (+5′/год)», or «12°В» where the model gives no yearly change.
std::string IsogonLabel(double level_deg, int decimals, std::optional<double> change_minPerYear);

// «60°с», «45°ю», «30°в», «170°з», «0°», «180°»: a parallel's or a
// meridian's label (longitudes taken within -180 .. 180).
std::string ParallelText(double lat_deg);
std::string MeridianText(double lon_deg);

}  // namespace orvanta::charts
