// The end of an arc of the direct problem on the ellipsoid: its latitude
// and longitude, from the arc on the auxiliary sphere.
#pragma once

#include "auxiliary_arc.h"
#include "ellipsoid.h"

namespace meridox {

struct ArcEnd {
    double phi2_rad;     // geodetic latitude
    double lambda2_rad;  // longitude, within half a turn of the start's
                         // for an arc longer than half a great circle
};

// lambda1_rad: longitude of the start, radians.
ArcEnd arc_end(const AuxiliaryArc& arc, const Eccentricities& ecc, double lambda1_rad);

}  // namespace meridox
