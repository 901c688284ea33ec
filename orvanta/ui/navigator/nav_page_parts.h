#pragma once

#include <string>

#include "navigation/magnetic_declination.h"
#include "navigation/nav_result.h"
#include "ui/navigator/nav_pages.h"
#include "ui/navigator/nav_texts.h"

// What the pages' computations share: the magnetic declination of the
// velocity triangle, typed or taken at point 1 of the main window.
namespace orvanta {

// The declination a triangle computation turns magnetic directions with.
// Its source is DeclinationSourceOf(it), which points into the point's
// dated model: ask for it from the value that is kept, not from a copy.
struct TNavDeclination {
    std::optional<navigation::TDeclinationSource> source;  // a typed one; none when taken at point 1 or not given
    std::optional<TNavPoint1> point1;                      // the point it is taken at (with its dated model)
};

// The declination of the field `declField` (its list: 0 typed, 1 at point
// 1). At point 1 the log gets the model's note and the point's section as a
// calculation run writes them. Refused: a point 1 that does not read, a
// model that cannot be made ready, no declination there.
navigation::TNavResult<TNavDeclination> NavDeclination(const TNavValues& values, const char* declField,
                                                       TNavLogLines& log);

// The source of a found declination, pointing into `found` (which must stay).
std::optional<navigation::TDeclinationSource> DeclinationSourceOf(const TNavDeclination& found);

}  // namespace orvanta
