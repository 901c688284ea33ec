#include "navigation/standard_atmosphere.h"

#include <array>
#include <cmath>

#include "navigation/input_range.h"

namespace orvanta::navigation {
namespace {

inline constexpr TNavInput kAltitude{"высоты", "altitude", kIsaLowest_m, kIsaHighest_m, false, false, " м", " m"};

// A layer of the standard atmosphere: from its base up to the next one.
struct TLayer {
    double base_m;
    double baseTemperature_K;
    double lapse_KPerM;  // temperature change upwards
    double basePressure_Pa;
    double baseDensity_kgPerM3;
};

double PressureIn(const TLayer& layer, double altitude_m) {
    const double dh = altitude_m - layer.base_m;
    if (layer.lapse_KPerM == 0.0)
        return layer.basePressure_Pa *
               std::exp(-kIsaGravity_mPerS2 * dh / (kIsaGasConstant_JPerKgK * layer.baseTemperature_K));
    const double t = layer.baseTemperature_K + layer.lapse_KPerM * dh;
    return layer.basePressure_Pa *
           std::pow(t / layer.baseTemperature_K, -kIsaGravity_mPerS2 / (kIsaGasConstant_JPerKgK * layer.lapse_KPerM));
}

// The three layers with the pressure and density at each base, carried up
// from sea level once.
const std::array<TLayer, 3>& Layers() {
    static const std::array<TLayer, 3> layers = [] {
        std::array<TLayer, 3> l{
            {{0.0, kIsaSeaLevelTemperature_K, -kIsaTroposphereLapse_KPerM, kIsaSeaLevelPressure_Pa, 0},
             {kIsaTropopause_m, 216.65, 0.0, 0, 0},
             {20000.0, 216.65, 0.001, 0, 0}}};
        for (std::size_t i = 1; i < l.size(); ++i) l[i].basePressure_Pa = PressureIn(l[i - 1], l[i].base_m);
        for (TLayer& layer : l)
            layer.baseDensity_kgPerM3 = layer.basePressure_Pa / (kIsaGasConstant_JPerKgK * layer.baseTemperature_K);
        return l;
    }();
    return layers;
}

const TLayer& LayerAt(double altitude_m) {
    const auto& layers = Layers();
    for (std::size_t i = layers.size(); i-- > 1;) {
        if (altitude_m >= layers[i].base_m) return layers[i];
    }
    return layers[0];
}

}  // namespace

namespace isa {

double Temperature_K(double altitude_m) {
    const TLayer& layer = LayerAt(altitude_m);
    return layer.baseTemperature_K + layer.lapse_KPerM * (altitude_m - layer.base_m);
}

double Pressure_Pa(double altitude_m) { return PressureIn(LayerAt(altitude_m), altitude_m); }

double AltitudeOfPressure_m(double pressure_Pa) {
    const auto& layers = Layers();
    std::size_t i = layers.size() - 1;
    while (i > 0 && pressure_Pa > layers[i].basePressure_Pa) --i;
    const TLayer& layer = layers[i];
    const double ratio = pressure_Pa / layer.basePressure_Pa;
    if (layer.lapse_KPerM == 0.0)
        return layer.base_m - kIsaGasConstant_JPerKgK * layer.baseTemperature_K / kIsaGravity_mPerS2 * std::log(ratio);
    const double t =
        layer.baseTemperature_K * std::pow(ratio, -kIsaGasConstant_JPerKgK * layer.lapse_KPerM / kIsaGravity_mPerS2);
    return layer.base_m + (t - layer.baseTemperature_K) / layer.lapse_KPerM;
}

double AltitudeOfDensity_m(double density_kgPerM3) {
    const auto& layers = Layers();
    std::size_t i = layers.size() - 1;
    while (i > 0 && density_kgPerM3 > layers[i].baseDensity_kgPerM3) --i;
    const TLayer& layer = layers[i];
    const double ratio = density_kgPerM3 / layer.baseDensity_kgPerM3;
    if (layer.lapse_KPerM == 0.0)
        return layer.base_m - kIsaGasConstant_JPerKgK * layer.baseTemperature_K / kIsaGravity_mPerS2 * std::log(ratio);
    // The density goes as the temperature to the power −(g/(R·lapse) + 1).
    const double exponent = -(kIsaGravity_mPerS2 / (kIsaGasConstant_JPerKgK * layer.lapse_KPerM) + 1.0);
    const double t = layer.baseTemperature_K * std::pow(ratio, 1.0 / exponent);
    return layer.base_m + (t - layer.baseTemperature_K) / layer.lapse_KPerM;
}

double Density_kgPerM3(double pressure_Pa, double temperature_K) {
    return pressure_Pa / (kIsaGasConstant_JPerKgK * temperature_K);
}

double SpeedOfSound_mps(double temperature_K) {
    return std::sqrt(kIsaHeatRatio * kIsaGasConstant_JPerKgK * temperature_K);
}

}  // namespace isa

TNavResult<TAirState> StandardAtmosphereAt(double altitude_m) {
    if (auto failure = CheckInput(altitude_m, kAltitude)) return *failure;
    TAirState s{};
    s.temperature_K = isa::Temperature_K(altitude_m);
    s.pressure_Pa = isa::Pressure_Pa(altitude_m);
    s.density_kgPerM3 = isa::Density_kgPerM3(s.pressure_Pa, s.temperature_K);
    s.speedOfSound_mps = isa::SpeedOfSound_mps(s.temperature_K);
    return s;
}

}  // namespace orvanta::navigation
