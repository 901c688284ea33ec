#pragma once

#include <cmath>

namespace orvanta {

// A value split into whole units and the rest.
struct UnitSplit {
    double whole;  // whole units
    double rest;   // 0 <= rest < unit
};

// Splits a finite value >= 0 that counts in units of the given size. The
// rest stays within [0, unit) even where the division rounds across a
// whole number.
inline UnitSplit SplitUnits(double value, double unit) {
    double whole = std::floor(value / unit);
    double rest = value - whole * unit;
    if (rest < 0.0) {
        whole -= 1.0;
        rest += unit;
    } else if (rest >= unit) {
        whole += 1.0;
        rest -= unit;
    }
    // Beyond 2^53 units the rest has no meaning left.
    if (!(rest >= 0.0 && rest < unit)) rest = 0.0;
    return {whole, rest};
}

}  // namespace orvanta
