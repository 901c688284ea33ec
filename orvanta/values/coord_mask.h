#pragma once

#include <string>

#include "values/coord_format.h"

namespace orvanta {

// The edit mask of a coordinate field in the mask language of the program:
// "9" a digit that may be left blank, any other character before the first
// ";" a fixed separator, then ";1" (separators belong to the text) and ";0"
// (the character shown for a blank). Format 0 with two decimals gives
// "9999.99;1;0" for a latitude and "99999.99;1;0" for a longitude.
// A format outside 0..3 is read as 0, decimals are held to 0..2.
std::string BuildCoordMask(const TCoordFormat& format, bool latitude);

// The same mask as a Qt input mask: "9" becomes Qt's optional digit "0",
// separators are escaped where Qt gives them a meaning, and the blank
// character follows the ";" ("9999.99;1;0" -> "0000.00;0").
std::string ToQtInputMask(const std::string& mask);

}  // namespace orvanta
