#pragma once

#include "values/coord_format.h"

namespace orvanta::test {

// A display format: 0..3 as the format menu numbers them, the decimals of
// its last figure, Latin letters, the letter before the number.
inline TCoordFormat Format(int format, int decimals, bool latin = false, bool letterFirst = false) {
    TCoordFormat f;
    f.Format = format;
    f.Decimals = decimals;
    f.Latin = latin;
    f.LetterFirst = letterFirst;
    return f;
}

}  // namespace orvanta::test
