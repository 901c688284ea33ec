#pragma once

#include <cstdint>

namespace orvanta {

// How coordinates are printed: the operator's display settings.
struct TCoordFormat {
    // 0 "ГГГММ.мм", 1 "ГГГ ММ.мм", 2 "ГГГ ММ СС.сс", 3 "ГГГММССсс"
    std::int32_t Format = 0;
    // decimals of the last printed unit, 0..2
    std::int32_t Decimals = 2;
    // true: letters N S E W; false: с ю в з
    bool Latin = false;
    // true: letter before the number; false: after it
    bool LetterFirst = false;

    friend bool operator==(const TCoordFormat&, const TCoordFormat&) = default;
};

}  // namespace orvanta
