#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "values/coord_format.h"

namespace orvanta {

// A coordinate text that enters a field from outside it (pasted, dropped,
// chosen from a history): what the field shows of it, and the hemisphere
// its letter names, which the field's hemisphere list takes.
struct TEnteredCoordinate {
    bool reads = false;            // the text reads as the field's coordinate
    std::string fieldText;         // when it reads: the value printed in the format, without letter
    std::optional<bool> negative;  // when it reads and carries a letter: south (latitude) or west (longitude)
};

// Reads a UTF-8 text as a latitude or a longitude. The hemisphere letter,
// before or after the number, may be Cyrillic or Latin in either case
// («3351.60ю», «15112.60З», «s3351.6», «N5545.5»).
TEnteredCoordinate ReadEnteredCoordinate(std::string_view utf8, bool latitude, const TCoordFormat& format);

}  // namespace orvanta
