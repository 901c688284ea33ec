// Fuzz target of the navigator's computations: the first byte picks a group
// (w wind, a airspeeds, h heights, f flight plan, c conversions; another
// byte by its value), the rest is read as numbers (any text std::from_chars takes, "nan" and
// "inf" included). Every answer is finite and within its range; every
// refusal is a message of ours.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fieldmodels/builtin_models.h"
#include "fieldmodels/dated_model.h"
#include "navigation/airspeeds.h"
#include "navigation/altimetry.h"
#include "navigation/fuel.h"
#include "navigation/instrument_airspeed.h"
#include "navigation/standard_atmosphere.h"
#include "navigation/time_speed_distance.h"
#include "navigation/turn.h"
#include "navigation/unit_conversion.h"
#include "navigation/wind_triangle.h"

using namespace orvanta;
using namespace orvanta::navigation;

namespace {

// The numbers read, for the report of a broken invariant.
std::string g_numbers;

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken invariant: %s, numbers %s\n", what, g_numbers.c_str());
    std::abort();
}

void Finite(double value, const char* what) { Require(std::isfinite(value), what); }

// Up to twelve numbers of the text; the ones missing are 0.
struct TNumbers {
    double v[12] = {};
    double operator[](int i) const { return v[i]; }
    int Choice(int i, int count) const {
        const double x = std::fabs(v[i]);
        return std::isfinite(x) && x < 1e9 ? static_cast<int>(x) % count : 0;
    }
};

TNumbers NumbersOf(std::string_view text) {
    TNumbers n;
    int count = 0;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    while (p < end && count < 12) {
        if (*p == ' ' || *p == ',' || *p == '\n') {
            ++p;
            continue;
        }
        double value = 0.0;
        const auto result = std::from_chars(p, end, value);
        if (result.ec == std::errc() || result.ec == std::errc::result_out_of_range) {
            if (result.ec == std::errc()) n.v[count] = value;
            ++count;
            p = result.ptr;
        } else {
            ++p;
        }
    }
    return n;
}

template <typename T, typename Check>
void Expect(const TNavResult<T>& result, Check check) {
    if (result.Ok()) {
        check(result.Value());
        return;
    }
    const TNavFailure& f = result.Failure();
    Require(f.russian.size() > 2 && f.russian.ends_with(" !"), "a Russian message ending \" !\"");
    Require(!f.english.empty(), "an English twin");
    for (const std::string* text : {&f.russian, &f.english})
        Require(text->find("nan") == std::string::npos && text->find("inf") == std::string::npos,
                "no NaN or infinity in a message");
}

void Direction(double deg, const char* what) { Require(deg >= 0.0 && deg < 360.0, what); }

TSpeedUnit SpeedUnit(const TNumbers& n, int i) { return static_cast<TSpeedUnit>(n.Choice(i, 4)); }

const fieldmodels::TDatedModel& Igrf() {
    static const fieldmodels::TDatedModel model(fieldmodels::Igrf14(), {2026, 6, 1});
    return model;
}

std::optional<TDeclinationSource> Declination(const TNumbers& n, int kind, int at) {
    switch (n.Choice(kind, 4)) {
        case 1: return TGivenDeclination{n[at]};
        case 2: return TDeclinationAtPoint{n[at], n[at + 1], 6378137.0, 6356752.314245, nullptr};
        case 3: return TDeclinationAtPoint{n[at], n[at + 1], 6378245.0, 6356863.0, &Igrf()};
        default: return std::nullopt;
    }
}

void WindTriangle(const TNumbers& n) {
    TWindTriangleInput in;
    in.track_deg = n[0];
    in.trackReference = n.Choice(1, 2) ? TCourseReference::Magnetic : TCourseReference::True;
    in.declination = Declination(n, 2, 9);
    in.windDirection_deg = n[3];
    in.windSense = n.Choice(4, 2) ? TWindSense::To : TWindSense::From;
    in.windSpeed = n[5];
    in.trueAirspeed = n[6];
    in.speedUnit = SpeedUnit(n, 7);
    if (n[8] != 0.0) in.distance_m = n[8];
    Expect(SolveWindTriangle(in), [](const TWindTriangleSolution& s) {
        Direction(s.windAngle_deg, "wind angle in [0, 360)");
        Direction(s.heading_deg, "heading in [0, 360)");
        Direction(s.trueHeading_deg, "true heading in [0, 360)");
        Direction(s.trueTrack_deg, "true track in [0, 360)");
        Direction(s.windFromTrue_deg, "wind from in [0, 360)");
        Direction(s.windToTrue_deg, "wind to in [0, 360)");
        if (s.magneticHeading_deg) Direction(*s.magneticHeading_deg, "magnetic heading in [0, 360)");
        Require(s.drift_deg > -90.0 && s.drift_deg < 90.0, "drift within 90°");
        Require(s.groundSpeed > 0.0 && std::isfinite(s.groundSpeed), "ground speed above 0");
        Finite(s.headwind, "headwind");
        Finite(s.crosswind, "crosswind");
        if (s.time_min) Require(*s.time_min >= 0.0 && std::isfinite(*s.time_min), "time finite");
        if (s.declination_deg) Finite(*s.declination_deg, "declination");
    });
    TWindFindingInput back;
    back.track_deg = n[0];
    back.heading_deg = n[3];
    back.reference = in.trackReference;
    back.declination = in.declination;
    back.trueAirspeed = n[6];
    back.groundSpeed = n[5];
    back.speedUnit = in.speedUnit;
    Expect(FindWind(back), [](const TFoundWind& w) {
        Direction(w.windFromTrue_deg, "found wind from in [0, 360)");
        Direction(w.windToTrue_deg, "found wind to in [0, 360)");
        Direction(w.windAngle_deg, "found wind angle in [0, 360)");
        Require(w.windSpeed >= 0.0 && std::isfinite(w.windSpeed), "found wind speed finite");
        Require(w.drift_deg > -90.0 && w.drift_deg < 90.0, "found drift within 90°");
    });
}

void CheckAirspeeds(const TAirspeeds& s) {
    Require(s.mach >= 0.0 && s.mach < 1.0, "Mach in [0, 1)");
    for (double v : {s.calibrated, s.equivalent, s.trueAirspeed, s.impactPressure_Pa})
        Require(v >= 0.0 && std::isfinite(v), "speeds finite and not negative");
    Finite(s.densityAltitude_m, "density altitude");
}

void Airspeeds(const TNumbers& n) {
    const TAirData air{n[1], n[2]};
    const TSpeedUnit unit = SpeedUnit(n, 3);
    Expect(AirspeedsFromCalibrated(n[0], unit, air), CheckAirspeeds);
    Expect(AirspeedsFromTrue(n[0], unit, air), CheckAirspeeds);
    Expect(AirspeedsFromMach(n[0], unit, air), CheckAirspeeds);
    const TIndicatorCorrections corrections{n[4], n[5], n.Choice(6, 2) == 1};
    const auto check = [&air](const TInstrumentAirspeed& s) {
        for (double v : {s.instrument_kmh, s.corrected_kmh, s.true_kmh})
            Require(v >= 0.0 && std::isfinite(v), "instrument speeds finite and not negative");
        Finite(s.compressibility_kmh, "ΔVсж");
        // Above sea level the air is thinner than the indicator's, so ΔVсж
        // is never positive (to the last bits of the speeds).
        if (air.pressureAltitude_m >= 0.0)
            Require(s.compressibility_kmh <= 1e-9 * (1.0 + s.corrected_kmh), "ΔVсж not positive above sea level");
        Finite(s.density_kmh, "ΔVм");
        Require(s.mach >= 0.0 && s.mach < 1.0, "Mach in [0, 1)");
    };
    Expect(TrueFromInstrument(n[0], corrections, air), check);
    Expect(InstrumentFromTrue(n[0], corrections, air), check);
    Expect(StandardAtmosphereAt(n[1]), [](const TAirState& s) {
        for (double v : {s.temperature_K, s.pressure_Pa, s.density_kgPerM3, s.speedOfSound_mps})
            Require(v > 0.0 && std::isfinite(v), "standard air finite and above 0");
    });
}

void Altitudes(const TNumbers& n) {
    const auto finite = [](double v) { Finite(v, "altitude finite"); };
    Expect(PressureAltitudeFromReading(n[0], n[1]), finite);
    Expect(ReadingAtPressureAltitude(n[0], n[1]), finite);
    Expect(QnhFromQfe(n[1], n[2]), finite);
    Expect(QfeFromQnh(n[1], n[2]), finite);
    Expect(DensityAltitude(n[0], n[3]), finite);
    const auto correction = [](const TTemperatureCorrection& c) {
        Finite(c.correction_m, "correction finite");
        Require(c.trueHeight_m >= 0.0 && std::isfinite(c.trueHeight_m), "true height finite");
        Require(c.altimeterHeight_m >= 0.0 && std::isfinite(c.altimeterHeight_m), "altimeter height finite");
    };
    Expect(TemperatureCorrectionForTrueHeight(n[0], n[2], n[3]), correction);
    Expect(TemperatureCorrectionForAltimeterHeight(n[0], n[2], n[3]), correction);
    const TAltimeterCorrections corrections{n[4], n[5]};
    const auto height = [](const TAltimeterHeight& h) {
        for (double v : {h.reading_m, h.corrected_m, h.true_m})
            Require(v >= 0.0 && std::isfinite(v), "heights finite and not negative");
        Finite(h.temperatureCorrection_m, "ΔНt finite");
    };
    Expect(TrueHeightByMeanTemperature(n[0], corrections, n[3], n[6]), height);
    Expect(ReadingForTrueHeightByMeanTemperature(n[0], corrections, n[3], n[6]), height);
    Expect(TrueHeightByRule(n[0], corrections, n[3]), height);
    Expect(ReadingForTrueHeightByRule(n[0], corrections, n[3]), height);
}

void FlightPlan(const TNumbers& n) {
    const TSpeedUnit unit = SpeedUnit(n, 3);
    const auto tsd = [](const TTimeSpeedDistance& t) {
        Require(t.distance_m >= 0.0 && std::isfinite(t.distance_m), "distance finite");
        Require(t.groundSpeed > 0.0 && std::isfinite(t.groundSpeed), "ground speed finite");
        Require(t.time_min >= 0.0 && std::isfinite(t.time_min), "time finite");
    };
    Expect(TimeFor(n[0], n[1], unit), tsd);
    Expect(DistanceFor(n[1], unit, n[2]), tsd);
    Expect(GroundSpeedFor(n[0], n[2], unit), tsd);
    const TFuelReserve reserve{n[4], n[5], n[6]};
    const auto plan = [](const TFuelPlan& p) {
        for (double v : {p.trip, p.reserve, p.total, p.tripTime_min})
            Require(v >= 0.0 && std::isfinite(v), "fuel finite and not negative");
    };
    Expect(FuelForTime(n[2], n[7], reserve), plan);
    const std::optional<double> speed = n.Choice(8, 2) ? std::optional<double>(n[1]) : std::nullopt;
    Expect(FuelForDistance(n[0], n[7], reserve, speed, unit), plan);
    Expect(Endurance(n[9], n[7], n[6], speed, unit), [](const TEndurance& e) {
        Require(e.usable >= 0.0 && e.time_min >= 0.0 && std::isfinite(e.time_min), "endurance finite");
        if (e.range_m) Require(*e.range_m >= 0.0 && std::isfinite(*e.range_m), "range finite");
    });
    const auto turn = [&n](const TTurn& t) {
        Require(t.bank_deg > 0.0 && t.bank_deg <= 85.0, "bank within 85°");
        for (double v : {t.radius_m, t.rate_degPerS, t.time360_s, t.loadFactor})
            Require(v > 0.0 && std::isfinite(v), "turn finite and above 0");
        Expect(TimeToTurn_s(t, n[10]), [](double s) { Require(s >= 0.0 && std::isfinite(s), "turn time finite"); });
    };
    Expect(TurnForBank(n[1], unit, n[10]), turn);
    Expect(TurnForRate(n[1], unit, n[11]), turn);
}

void Conversions(const TNumbers& n) {
    const auto finite = [](double v) { Finite(v, "converted value finite"); };
    Expect(ConvertSpeed(n[0], SpeedUnit(n, 1), SpeedUnit(n, 2)), finite);
    Expect(ConvertLength(n[0], static_cast<TLengthUnit>(n.Choice(1, 5)), static_cast<TLengthUnit>(n.Choice(2, 5))),
           finite);
    const auto volumeFrom = static_cast<TVolumeUnit>(n.Choice(1, 3));
    Expect(ConvertVolume(n[0], volumeFrom, static_cast<TVolumeUnit>(n.Choice(2, 3))), finite);
    Expect(
        ConvertPressure(n[0], static_cast<TPressureUnit>(n.Choice(1, 3)), static_cast<TPressureUnit>(n.Choice(2, 3))),
        finite);
    Expect(ConvertTemperature(n[0], static_cast<TTemperatureUnit>(n.Choice(1, 3)),
                              static_cast<TTemperatureUnit>(n.Choice(2, 3))),
           finite);
    Expect(FuelMass_kg(n[0], volumeFrom, n[3]), finite);
    Expect(FuelVolume(n[0], volumeFrom, n[3]), finite);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const TNumbers numbers = NumbersOf(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    g_numbers = std::string(1, static_cast<char>(data[0])) + ":";
    for (double v : numbers.v) g_numbers += " " + std::to_string(v);
    const std::size_t named = std::string_view("wahfc").find(static_cast<char>(data[0]));
    switch (named != std::string_view::npos ? named : data[0] % 5) {
        case 0: WindTriangle(numbers); break;
        case 1: Airspeeds(numbers); break;
        case 2: Altitudes(numbers); break;
        case 3: FlightPlan(numbers); break;
        default: Conversions(numbers); break;
    }
    return 0;
}
