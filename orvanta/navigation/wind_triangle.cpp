#include "navigation/wind_triangle.h"

#include <cmath>

#include "navigation/input_range.h"
#include "navigation/nav_angles.h"

namespace orvanta::navigation {
namespace {

// Below this part of the larger speed a found wind counts as calm.
constexpr double kCalmShare = 1e-9;

const TNavFailure kNoDeclination{"Для магнитного путевого угла нужно магнитное склонение !",
                                 "a magnetic track needs the magnetic declination"};

// The declination when one is given or needed: nothing when none is given
// and the reference is true.
TNavResult<std::optional<TDeclinationFound>> DeclinationFor(TCourseReference reference,
                                                            const std::optional<TDeclinationSource>& source) {
    if (!source) {
        if (reference == TCourseReference::Magnetic) return kNoDeclination;
        return std::optional<TDeclinationFound>();
    }
    TNavResult<TDeclinationFound> found = FindDeclination(*source);
    if (!found.Ok()) return found.Failure();
    return std::optional<TDeclinationFound>(found.Value());
}

// A direction counted from `reference` as a true one.
double TrueDirection(double deg, TCourseReference reference, const std::optional<TDeclinationFound>& decl) {
    return reference == TCourseReference::Magnetic ? Direction360(deg + decl->decl_deg) : Direction360(deg);
}

}  // namespace

TNavResult<TWindTriangleSolution> SolveWindTriangle(const TWindTriangleInput& input) {
    if (auto failure = CheckInput(input.track_deg, inputs::kTrack)) return *failure;
    if (auto failure = CheckInput(input.windDirection_deg, inputs::kWindDirection)) return *failure;
    if (auto failure = CheckSpeedInput(input.windSpeed, inputs::kWindSpeed, input.speedUnit)) return *failure;
    if (auto failure = CheckSpeedInput(input.trueAirspeed, inputs::kTrueAirspeed, input.speedUnit)) return *failure;
    if (input.distance_m) {
        if (auto failure = CheckInput(*input.distance_m, inputs::kDistance)) return *failure;
    }
    const auto decl = DeclinationFor(input.trackReference, input.declination);
    if (!decl.Ok()) return decl.Failure();

    TWindTriangleSolution s{};
    s.declination_deg = decl.Value() ? std::optional<double>(decl.Value()->decl_deg) : std::nullopt;
    s.declinationUnreliable = decl.Value() && decl.Value()->unreliable;
    s.trueTrack_deg = TrueDirection(input.track_deg, input.trackReference, decl.Value());
    s.windSense = input.windSense;
    s.windFromTrue_deg = Direction360(input.windDirection_deg + (input.windSense == TWindSense::To ? 180.0 : 0.0));
    s.windToTrue_deg = Direction360(s.windFromTrue_deg + 180.0);
    s.windAngle_deg = Direction360(s.windToTrue_deg - s.trueTrack_deg);

    const double v = input.trueAirspeed;
    const double u = input.windSpeed;
    const double windAngle_rad = s.windAngle_deg * kNavRadPerDeg;
    // The wind across the track (+ blowing to the right) and along it.
    const double across = u * std::sin(windAngle_rad);
    const double along = u * std::cos(windAngle_rad);
    s.crosswind = across;
    s.headwind = -along;
    if (std::fabs(across) >= v)
        return TNavFailure{"Боковой ветер не меньше воздушной скорости - треугольник скоростей не решается !",
                           "the crosswind component is not below the true airspeed: the wind triangle has no solution"};
    const double sinDrift = across / v;
    const double cosDrift = std::sqrt((1.0 - sinDrift) * (1.0 + sinDrift));
    s.groundSpeed = v * cosDrift + along;
    if (!(s.groundSpeed > 0.0))
        return TNavFailure{"Встречный ветер не оставляет путевой скорости - треугольник скоростей не решается !",
                           "the headwind leaves no ground speed: the wind triangle has no solution"};
    s.drift_deg = std::asin(sinDrift) * kNavDegPerRad;
    s.trueHeading_deg = Direction360(s.trueTrack_deg - s.drift_deg);
    s.heading_deg = Direction360(input.track_deg - s.drift_deg);
    if (s.declination_deg) s.magneticHeading_deg = Direction360(s.trueHeading_deg - *s.declination_deg);
    if (input.distance_m) s.time_min = *input.distance_m / ToMetresPerSecond(s.groundSpeed, input.speedUnit) / 60.0;
    return s;
}

TNavResult<TFoundWind> FindWind(const TWindFindingInput& input) {
    if (auto failure = CheckInput(input.track_deg, inputs::kTrack)) return *failure;
    if (auto failure = CheckInput(input.heading_deg, inputs::kHeading)) return *failure;
    if (auto failure = CheckSpeedInput(input.trueAirspeed, inputs::kTrueAirspeed, input.speedUnit)) return *failure;
    if (auto failure = CheckSpeedInput(input.groundSpeed, inputs::kGroundSpeed, input.speedUnit)) return *failure;
    const double drift_deg = Signed180(input.track_deg - input.heading_deg);
    if (std::fabs(drift_deg) >= 90.0)
        return TNavFailure{"Путь и курс расходятся на 90° и больше - угол сноса невозможен !",
                           "track and heading differ by 90 deg or more: no such drift angle"};
    const auto decl = DeclinationFor(input.reference, input.declination);
    if (!decl.Ok()) return decl.Failure();

    TFoundWind w{};
    w.declination_deg = decl.Value() ? std::optional<double>(decl.Value()->decl_deg) : std::nullopt;
    w.declinationUnreliable = decl.Value() && decl.Value()->unreliable;
    w.drift_deg = drift_deg;
    const double track_rad = TrueDirection(input.track_deg, input.reference, decl.Value()) * kNavRadPerDeg;
    const double heading_rad = TrueDirection(input.heading_deg, input.reference, decl.Value()) * kNavRadPerDeg;
    // The wind is the ground vector less the air vector (north and east parts).
    const double north = input.groundSpeed * std::cos(track_rad) - input.trueAirspeed * std::cos(heading_rad);
    const double east = input.groundSpeed * std::sin(track_rad) - input.trueAirspeed * std::sin(heading_rad);
    w.windSpeed = std::hypot(north, east);
    w.calm = w.windSpeed <= kCalmShare * std::fmax(input.trueAirspeed, input.groundSpeed);
    if (w.calm) {
        w.windSpeed = 0.0;
        return w;
    }
    w.windToTrue_deg = Direction360(std::atan2(east, north) * kNavDegPerRad);
    w.windFromTrue_deg = Direction360(w.windToTrue_deg + 180.0);
    w.windAngle_deg = Direction360(w.windToTrue_deg - track_rad * kNavDegPerRad);
    return w;
}

}  // namespace orvanta::navigation
