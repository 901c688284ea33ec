#pragma once

#include <variant>

#include "fieldmodels/dated_model.h"
#include "navigation/nav_result.h"

// The magnetic declination a navigator's computation turns magnetic
// directions with: typed in, or taken from the chosen main-field model at a
// point (the same model and ellipsoid the tasks use).
namespace orvanta::navigation {

// A declination the navigator gives.
struct TGivenDeclination {
    double decl_deg;  // east positive, −180 .. 180
};

// The declination of a main-field model at a point 5 km above the ellipsoid.
struct TDeclinationAtPoint {
    double latArcsec;  // north positive, −324000 .. 324000
    double lonArcsec;  // east positive, −648000 .. 648000
    double a_m;        // semi-major axis of the ellipsoid, metres
    double b_m;        // semi-minor axis, metres (0 < b_m <= a_m)
    // The chosen dated model; nullptr for Meridox's built-in 2005 model.
    const fieldmodels::TDatedModel* dated = nullptr;
};

using TDeclinationSource = std::variant<TGivenDeclination, TDeclinationAtPoint>;

struct TDeclinationFound {
    double decl_deg;             // east positive, [−180, 180]
    bool fromModel;              // taken from a model at a point
    double horizontal_nT = 0.0;  // horizontal intensity there (dated models only; 0 otherwise)
    // A dated model finds the field so weak there that a compass is
    // sluggish and the declination unreliable.
    bool unreliable = false;
};

// The declination of a source. Refused: a value or point out of range, and
// a point so near a magnetic pole that a dated model finds no meaningful
// declination there.
TNavResult<TDeclinationFound> FindDeclination(const TDeclinationSource& source);

}  // namespace orvanta::navigation
