#include "cli/navigator/nav_log.h"

#include <cmath>
#include <cstdio>

#include "cli/log_colours.h"
#include "tasks/log_looks.h"
#include "values/fixed_text.h"

namespace orvanta::cli {
namespace {

constexpr int kMinutesPerHour = 60;

}  // namespace

std::string NavNumberText(double value, int decimals) {
    if (RoundAsPrinted(value, decimals) == 0.0) value = 0.0;
    return FixedText(value, decimals);
}

std::string NavSignedText(double value, int decimals) {
    const std::string text = NavNumberText(value, decimals);
    return RoundAsPrinted(value, decimals) > 0.0 ? "+" + text : text;
}

std::string NavDirectionText(double deg) {
    double shown = RoundAsPrinted(deg, 1);
    if (shown >= 360.0) shown -= 360.0;
    return NavNumberText(shown, 1) + "°";
}

std::string NavMinutesText(double minutes) {
    std::string text = NavNumberText(minutes, 1) + " мин";
    const double whole = std::round(minutes);
    if (whole >= kMinutesPerHour) {
        const auto total = static_cast<long long>(whole);
        text += " (" + std::to_string(total / kMinutesPerHour) + " ч " +
                ZeroPadded(std::to_string(total % kMinutesPerHour), 2) + " мин)";
    }
    return text;
}

std::string NavUnitText(navigation::TSpeedUnit unit) { return std::string(navigation::NamesOf(unit).russian); }
std::string NavUnitText(navigation::TLengthUnit unit) { return std::string(navigation::NamesOf(unit).russian); }

std::string NavSpeedText(double value, navigation::TSpeedUnit unit) {
    return NavNumberText(value, 1) + " " + NavUnitText(unit);
}

std::string NavLengthText(double value, navigation::TLengthUnit unit) {
    return NavNumberText(value, 1) + " " + NavUnitText(unit);
}

void PrintNavLog(std::ostream& out, const std::vector<TLogEntry>& pieces, bool colours) {
    bool lineOpen = false;
    for (const TLogEntry& entry : pieces) {
        if (colours) out << AnsiStart(entry);
        out << entry.text;
        lineOpen = lineOpen || !entry.text.empty();
        if (entry.lineEnd) {
            EndLine(out, colours);
            lineOpen = false;
        }
    }
    if (lineOpen) EndLine(out, colours);
}

}  // namespace orvanta::cli
