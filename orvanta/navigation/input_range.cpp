#include "navigation/input_range.h"

#include <cmath>
#include <string>

#include "values/fixed_text.h"

namespace orvanta::navigation {
namespace {

// A limit as the message shows it: to two decimals, without trailing zeros.
std::string LimitText(double limit) {
    std::string text = FixedText(limit, 2);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

bool Accepts(double value, double low, double high, bool lowOpen, bool highOpen) {
    if (!std::isfinite(value)) return false;
    if (lowOpen ? !(value > low) : !(value >= low)) return false;
    if (highOpen ? !(value < high) : !(value <= high)) return false;
    return true;
}

}  // namespace

std::optional<TNavFailure> CheckInput(double value, const TNavInput& input) {
    return CheckInput(value, input, 1.0, input.unitRussian, input.unitEnglish);
}

std::optional<TNavFailure> CheckInput(double value, const TNavInput& input, double scale, std::string_view unitRussian,
                                      std::string_view unitEnglish) {
    const double low = input.low * scale;
    const double high = input.high * scale;
    if (Accepts(value, low, high, input.lowOpen, input.highOpen)) return std::nullopt;
    const std::string range = LimitText(low) + ".." + LimitText(high);
    return TNavFailure{
        "Недопустимое значение " + std::string(input.russian) + " (" + range + std::string(unitRussian) + ") !",
        std::string(input.english) + " out of range (" + range + std::string(unitEnglish) + ")"};
}

std::optional<TNavFailure> CheckSpeedInput(double value, const TNavInput& input, TSpeedUnit unit) {
    const double unitsPerKmh = MetresPerSecondIn(TSpeedUnit::KilometresPerHour) / MetresPerSecondIn(unit);
    const TUnitNames names = NamesOf(unit);
    return CheckInput(value, input, unitsPerKmh, " " + std::string(names.russian), " " + std::string(names.english));
}

}  // namespace orvanta::navigation
