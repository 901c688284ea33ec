#pragma once

#include <optional>
#include <string>

#include "values/coord_format.h"

namespace orvanta {

// What copying the computed point into point 1 or point 2 puts into the
// input column: both field texts and both hemisphere choices.
struct TPointCopy {
    std::string latText;  // the latitude printed in the display format, no letter
    std::string lonText;  // the longitude likewise
    bool south = false;   // the latitude's combo gets index 1 ("Ю") when true, else 0
    bool east = false;    // the longitude's combo gets index 1 ("В") when true, else 0
};

// Either the whole copy or, when it cannot be made, the message that says why.
struct TPointCopyCheck {
    std::optional<TPointCopy> copy;
    std::string message;  // UTF-8; empty when `copy` is set
};

// Prepares the copy of the computed point kept as `resLatText` and
// `resLonText` (texts with their hemisphere letters, UTF-8) in `format`.
// All or nothing: when either text does not parse, or its value printed in
// `format` would not read back in the field, there is no copy and the
// message names the coordinate.
TPointCopyCheck CheckPointCopy(const std::string& resLatText, const std::string& resLonText,
                               const TCoordFormat& format);

}  // namespace orvanta
