#include "navigation/exact_units.h"

#include <array>
#include <utility>

namespace orvanta::navigation {
namespace {

constexpr double kSecondsPerHour = 3600.0;

constexpr std::array kSpeedNames{
    std::pair{TSpeedUnit::KilometresPerHour, TUnitNames{"kmh", "км/ч", "km/h"}},
    std::pair{TSpeedUnit::Knots, TUnitNames{"kt", "уз", "kt"}},
    std::pair{TSpeedUnit::MetresPerSecond, TUnitNames{"ms", "м/с", "m/s"}},
    std::pair{TSpeedUnit::MilesPerHour, TUnitNames{"mph", "миль/ч", "mph"}},
};
constexpr std::array kLengthNames{
    std::pair{TLengthUnit::Metres, TUnitNames{"m", "м", "m"}},
    std::pair{TLengthUnit::Kilometres, TUnitNames{"km", "км", "km"}},
    std::pair{TLengthUnit::Feet, TUnitNames{"ft", "фт", "ft"}},
    std::pair{TLengthUnit::NauticalMiles, TUnitNames{"nm", "нм", "NM"}},
    std::pair{TLengthUnit::StatuteMiles, TUnitNames{"mi", "ст.миль", "mi"}},
};
constexpr std::array kVolumeNames{
    std::pair{TVolumeUnit::Litres, TUnitNames{"l", "л", "l"}},
    std::pair{TVolumeUnit::UsGallons, TUnitNames{"usgal", "ам.гал", "US gal"}},
    std::pair{TVolumeUnit::ImperialGallons, TUnitNames{"impgal", "англ.гал", "imp gal"}},
};
constexpr std::array kTemperatureNames{
    std::pair{TTemperatureUnit::Celsius, TUnitNames{"c", "°C", "C"}},
    std::pair{TTemperatureUnit::Fahrenheit, TUnitNames{"f", "°F", "F"}},
    std::pair{TTemperatureUnit::Kelvin, TUnitNames{"k", "K", "K"}},
};
constexpr std::array kPressureNames{
    std::pair{TPressureUnit::Hectopascals, TUnitNames{"hpa", "гПа", "hPa"}},
    std::pair{TPressureUnit::MillimetresOfMercury, TUnitNames{"mmhg", "мм рт.ст.", "mmHg"}},
    std::pair{TPressureUnit::InchesOfMercury, TUnitNames{"inhg", "дюйм рт.ст.", "inHg"}},
};

template <typename Unit, typename Table>
TUnitNames NamesIn(const Table& table, Unit unit) {
    for (const auto& [u, names] : table) {
        if (u == unit) return names;
    }
    return table.front().second;
}

template <typename Unit, typename Table>
std::optional<Unit> UnitIn(const Table& table, std::string_view option) {
    for (const auto& [u, names] : table) {
        if (names.option == option) return u;
    }
    return std::nullopt;
}

}  // namespace

double MetresPerSecondIn(TSpeedUnit unit) {
    switch (unit) {
        case TSpeedUnit::KilometresPerHour: return 1000.0 / kSecondsPerHour;
        case TSpeedUnit::Knots: return kExactMetresPerNauticalMile / kSecondsPerHour;
        case TSpeedUnit::MetresPerSecond: return 1.0;
        case TSpeedUnit::MilesPerHour: return kExactMetresPerStatuteMile / kSecondsPerHour;
    }
    return 1.0;
}

double MetresIn(TLengthUnit unit) {
    switch (unit) {
        case TLengthUnit::Metres: return 1.0;
        case TLengthUnit::Kilometres: return 1000.0;
        case TLengthUnit::Feet: return kExactMetresPerFoot;
        case TLengthUnit::NauticalMiles: return kExactMetresPerNauticalMile;
        case TLengthUnit::StatuteMiles: return kExactMetresPerStatuteMile;
    }
    return 1.0;
}

double LitresIn(TVolumeUnit unit) {
    switch (unit) {
        case TVolumeUnit::Litres: return 1.0;
        case TVolumeUnit::UsGallons: return kExactLitresPerUsGallon;
        case TVolumeUnit::ImperialGallons: return kExactLitresPerImperialGallon;
    }
    return 1.0;
}

double PascalsIn(TPressureUnit unit) {
    switch (unit) {
        case TPressureUnit::Hectopascals: return 100.0;
        case TPressureUnit::MillimetresOfMercury: return kExactPascalsPerMillimetreOfMercury;
        case TPressureUnit::InchesOfMercury: return kExactPascalsPerInchOfMercury;
    }
    return 100.0;
}

double ToKelvin(double temperature, TTemperatureUnit unit) {
    switch (unit) {
        case TTemperatureUnit::Celsius: return temperature + kZeroCelsius_K;
        case TTemperatureUnit::Fahrenheit: return (temperature - 32.0) * 5.0 / 9.0 + kZeroCelsius_K;
        case TTemperatureUnit::Kelvin: return temperature;
    }
    return temperature;
}

double FromKelvin(double temperature_K, TTemperatureUnit unit) {
    switch (unit) {
        case TTemperatureUnit::Celsius: return temperature_K - kZeroCelsius_K;
        case TTemperatureUnit::Fahrenheit: return (temperature_K - kZeroCelsius_K) * 9.0 / 5.0 + 32.0;
        case TTemperatureUnit::Kelvin: return temperature_K;
    }
    return temperature_K;
}

TUnitNames NamesOf(TSpeedUnit unit) { return NamesIn(kSpeedNames, unit); }
TUnitNames NamesOf(TLengthUnit unit) { return NamesIn(kLengthNames, unit); }
TUnitNames NamesOf(TVolumeUnit unit) { return NamesIn(kVolumeNames, unit); }
TUnitNames NamesOf(TTemperatureUnit unit) { return NamesIn(kTemperatureNames, unit); }
TUnitNames NamesOf(TPressureUnit unit) { return NamesIn(kPressureNames, unit); }

std::optional<TSpeedUnit> SpeedUnitNamed(std::string_view option) { return UnitIn<TSpeedUnit>(kSpeedNames, option); }
std::optional<TLengthUnit> LengthUnitNamed(std::string_view option) {
    return UnitIn<TLengthUnit>(kLengthNames, option);
}
std::optional<TVolumeUnit> VolumeUnitNamed(std::string_view option) {
    return UnitIn<TVolumeUnit>(kVolumeNames, option);
}
std::optional<TTemperatureUnit> TemperatureUnitNamed(std::string_view option) {
    return UnitIn<TTemperatureUnit>(kTemperatureNames, option);
}
std::optional<TPressureUnit> PressureUnitNamed(std::string_view option) {
    return UnitIn<TPressureUnit>(kPressureNames, option);
}

}  // namespace orvanta::navigation
