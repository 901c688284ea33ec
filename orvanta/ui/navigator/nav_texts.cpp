#include "ui/navigator/nav_texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "tasks/log_looks.h"
#include "values/decimal_text.h"
#include "values/fixed_text.h"

namespace orvanta {
namespace {

constexpr std::string_view kUnicodeMinus = "\u2212";
constexpr int kMinutesPerHour = 60;

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<double> ParseNavNumber(std::string_view text) {
    text = Trimmed(text);
    bool negative = false;
    if (text.starts_with(kUnicodeMinus)) {
        negative = true;
        text.remove_prefix(kUnicodeMinus.size());
    } else if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::optional<double> magnitude = UnsignedDecimal(text);
    if (!magnitude || !std::isfinite(*magnitude)) return std::nullopt;
    return negative ? -*magnitude : *magnitude;
}

std::optional<double> ParseNavMinutes(std::string_view text) {
    text = Trimmed(text);
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return ParseNavNumber(text);
    const std::string_view hoursText = text.substr(0, colon);
    const std::string_view minutesText = text.substr(colon + 1);
    if (hoursText.find_first_not_of("0123456789") != std::string_view::npos || hoursText.empty()) return std::nullopt;
    const std::optional<double> minutes = UnsignedDecimal(minutesText);
    if (!minutes || *minutes >= kMinutesPerHour) return std::nullopt;
    const std::optional<double> hours = UnsignedDecimal(hoursText);
    if (!hours) return std::nullopt;
    return *hours * kMinutesPerHour + *minutes;
}

std::string NumberText(double value, int decimals) {
    // -0.04 prints as "-0.0"; a zero has no sign.
    if (RoundAsPrinted(value, decimals) == 0.0) value = 0.0;
    return FixedText(value, decimals);
}

std::string SignedText(double value, int decimals) {
    const std::string text = NumberText(value, decimals);
    return RoundAsPrinted(value, decimals) > 0.0 ? "+" + text : text;
}

std::string DirectionText(double deg) {
    double shown = RoundAsPrinted(deg, 1);
    if (shown >= 360.0) shown -= 360.0;
    return NumberText(shown, 1) + "°";
}

std::string SignificantText(double value, int digits) {
    constexpr int kMostDecimals = 6;
    const double magnitude = std::fabs(value);
    int decimals = kMostDecimals;
    if (magnitude > 0.0) {
        const int wholeDigits = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
        decimals = std::clamp(digits - wholeDigits, 0, kMostDecimals);
    }
    std::string text = NumberText(value, decimals);
    // Trailing zeros of the decimals say nothing the value does not.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

std::string MinutesText(double minutes) {
    std::string text = NumberText(minutes, 1) + " мин";
    const double whole = std::round(minutes);
    if (whole >= kMinutesPerHour) {
        const auto total = static_cast<long long>(whole);
        text += " (" + std::to_string(total / kMinutesPerHour) + " ч " +
                ZeroPadded(std::to_string(total % kMinutesPerHour), 2) + " мин)";
    }
    return text;
}

}  // namespace orvanta
