#include "values/coord_text.h"

#include <cmath>
#include <optional>

#include "values/fixed_text.h"
#include "values/geo_point.h"
#include "values/hemisphere_letters.h"
#include "values/text_utf8.h"
#include "values/unit_split.h"

namespace orvanta {

namespace {

std::string DegreesField(double degrees) { return ZeroPadded(FixedText(degrees, 0), 3); }

std::string MinutesField(double minutes) { return ZeroPadded(FixedText(minutes, 0), 2); }

// The last printed unit: width 2 without decimals, decimals + 3 with them.
std::string LastField(double value, int decimals) {
    const std::size_t width = decimals == 0 ? 2 : static_cast<std::size_t>(decimals) + 3;
    return ZeroPadded(FixedText(value, decimals), width);
}

}  // namespace

std::optional<std::string> CoordNumberText(double magnitudeArcSeconds, const TCoordFormat& format) {
    if (format.Format < 0 || format.Format > 3 || format.Decimals < 0 || format.Decimals > 2) return std::nullopt;
    if (!std::isfinite(magnitudeArcSeconds) || magnitudeArcSeconds < 0.0) return std::nullopt;

    if (format.Format == 0 || format.Format == 1) {
        // Whole value in minutes, rounded first so that the carry reaches the degrees.
        const double minutes = RoundAsPrinted(magnitudeArcSeconds / 60.0, format.Decimals);
        const UnitSplit degrees = SplitUnits(minutes, 60.0);
        const std::string separator = format.Format == 1 ? " " : "";
        return DegreesField(degrees.whole) + separator + LastField(degrees.rest, format.Decimals);
    }

    const double seconds = RoundAsPrinted(magnitudeArcSeconds, format.Decimals);
    const UnitSplit degrees = SplitUnits(seconds, 3600.0);
    const UnitSplit minutes = SplitUnits(degrees.rest, 60.0);
    if (format.Format == 2) {
        return DegreesField(degrees.whole) + " " + MinutesField(minutes.whole) + " " +
               LastField(minutes.rest, format.Decimals);
    }
    std::string text =
        DegreesField(degrees.whole) + MinutesField(minutes.whole) + LastField(minutes.rest, format.Decimals);
    // Format 3 writes the seconds' decimals without the point.
    if (const auto point = text.find('.'); point != std::string::npos) text.erase(point, 1);
    return text;
}

std::string HemisphereLetterText(unsigned char letter, bool latin) {
    if (latin) {
        if (const std::optional<THemisphere> hemisphere = HemisphereOfByte(letter)) {
            return std::string(LettersOf(*hemisphere).latin);
        }
    }
    return LetterText(letter);
}

}  // namespace orvanta
