#pragma once

#include <optional>

#include "fieldmodels/field_model.h"

// The magnetic elements of a dated model at a point above an ellipsoid.
namespace orvanta::fieldmodels {

// Height above the ellipsoid at which the calculator evaluates every
// model, km (that of the built-in 2005 model).
inline constexpr double kEvaluationHeight_km = 5.0;

// A point above an ellipsoid given by its semi-axes.
struct TGeodeticPoint {
    double lat_deg;    // geodetic latitude, −90 .. 90
    double lon_deg;    // longitude, east positive
    double height_km;  // above the ellipsoid
    double a_m;        // semi-major axis of the ellipsoid, metres
    double b_m;        // semi-minor axis, metres
};

struct TMagneticElements {
    double north_nT;               // X, geodetic north
    double east_nT;                // Y
    double down_nT;                // Z
    double horizontal_nT;          // H
    double total_nT;               // F
    double decl_deg;               // declination, east positive, [−180, 180)
    double dip_deg;                // inclination, down positive
    double declChange_degPerYear;  // yearly change of the declination, east positive
};

// The elements of `model` at `point` for the decimal year; nothing when the
// model holds no coefficients for that year. Latitudes within 13 cm of a
// pole are evaluated 13 cm from it on the given meridian.
std::optional<TMagneticElements> EvaluateModel(const TFieldModel& model, double year, const TGeodeticPoint& point);

// The same at a geocentric point (colatitude and longitude in degrees,
// radius in km), with the components in the geocentric frame.
std::optional<TMagneticElements> EvaluateModelGeocentric(const TFieldModel& model, double year, double colat_deg,
                                                         double lon_deg, double radius_km);

}  // namespace orvanta::fieldmodels
