#pragma once

#include <optional>
#include <string>

#include "values/coord_format.h"

// The printed text of a coordinate magnitude in the display formats.
namespace orvanta {

// The magnitude (arcseconds) as the number of the display format, with
// three degree digits; nothing when the format is damaged (Format outside
// 0..3 or Decimals outside 0..2) or the magnitude is no finite value >= 0.
std::optional<std::string> CoordNumberText(double magnitudeArcSeconds, const TCoordFormat& format);

// The UTF-8 text of a hemisphere letter (code-page-1251 byte), replaced
// by N, S, E or W when latin.
std::string HemisphereLetterText(unsigned char letter, bool latin);

}  // namespace orvanta
