#pragma once

#include <string>

#include "fieldmodels/dated_model.h"
#include "navigation/nav_result.h"
#include "routes/route.h"
#include "values/coord_format.h"

namespace orvanta {

// The ellipsoid a route is planned on, and so the frame of its coordinates.
struct TRouteGeodesy {
    double a_m = 0.0;           // semi-major axis, metres
    double b_m = 0.0;           // semi-minor axis, metres
    std::string ellipsoidText;  // its name, as the results log gives it
    routes::TRouteFrame frame = routes::TRouteFrame::Wgs84;
    friend bool operator==(const TRouteGeodesy&, const TRouteGeodesy&) = default;
};

// The main window as the «Маршрут» window sees it: the ellipsoid, the
// coordinate format and the main-field model chosen in its settings.
class TRouteHost {
public:
    virtual ~TRouteHost() = default;

    virtual TRouteGeodesy Geodesy() const = 0;
    // The format the waypoints read from a file are printed in.
    virtual TCoordFormat CoordFormat() const = 0;
    // The chosen dated model made ready (the host keeps it alive until the
    // next call), nullptr for the built-in 2005 model, or the message why
    // the chosen model cannot be used.
    virtual navigation::TNavResult<const fieldmodels::TDatedModel*> FieldModel() = 0;
};

}  // namespace orvanta
