#include "charts/isogon_texts.h"

#include <cmath>
#include <string_view>

#include "exports/ring_cut.h"
#include "values/fixed_text.h"
#include "values/hemisphere_letters.h"

namespace orvanta::charts {

namespace {

constexpr int kMostDecimals = 3;

// The magnitude with its decimals and the degree sign, and the letter of its
// side unless it lies on the dividing line or the opposite one.
std::string SidedText(double value_deg, int decimals, std::string_view positive, std::string_view negative,
                      double opposite_deg) {
    const double rounded = RoundAsPrinted(value_deg, decimals);
    const double magnitude = std::abs(rounded);
    std::string text = FixedText(magnitude, decimals) + "°";
    if (magnitude == 0.0 || magnitude == opposite_deg) return text;
    return text + std::string(rounded > 0.0 ? positive : negative);
}

}  // namespace

int LevelDecimals(double interval_deg) {
    for (int decimals = 0; decimals < kMostDecimals; ++decimals) {
        const double scaled = interval_deg * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-9 * scaled) return decimals;
    }
    return kMostDecimals;
}

std::string DeclinationText(double level_deg, int decimals) { return SidedText(level_deg, decimals, "В", "З", 180.0); }

std::string YearlyChangeText(double change_minPerYear) {
    const double whole = RoundAsPrinted(change_minPerYear, 0);
    if (whole == 0.0) return "0′/год";
    return (whole > 0.0 ? "+" : "-") + FixedText(std::abs(whole), 0) + "′/год";
}

std::string IsogonLabel(double level_deg, int decimals, std::optional<double> change_minPerYear) {
    std::string label = DeclinationText(level_deg, decimals);
    if (change_minPerYear) label += " (" + YearlyChangeText(*change_minPerYear) + ")";
    return label;
}

std::string ParallelText(double lat_deg) {
    const double rounded = RoundAsPrinted(lat_deg, 0);
    const std::string text = FixedText(std::abs(rounded), 0) + "°";
    return rounded == 0.0
               ? text
               : text + std::string(LettersOf(rounded > 0.0 ? THemisphere::North : THemisphere::South).cyrillic);
}

std::string MeridianText(double lon_deg) {
    return SidedText(NormalLongitude(lon_deg), 0, LettersOf(THemisphere::East).cyrillic,
                     LettersOf(THemisphere::West).cyrillic, 180.0);
}

}  // namespace orvanta::charts
