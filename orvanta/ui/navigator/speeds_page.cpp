// Speeds: calibrated, true and equivalent airspeed and the Mach number at a
// pressure altitude and outside temperature, and the true airspeed from the
// indicator's reading with its corrections, the Russian way.
#include "navigation/airspeeds.h"
#include "navigation/instrument_airspeed.h"
#include "ui/navigator/nav_page_parts.h"
#include "ui/navigator/nav_units.h"

namespace orvanta {
namespace {

using navigation::TNavResult;
using navigation::TSpeedUnit;

constexpr const char* kCas = "NavCasEdt";
constexpr const char* kTas = "NavSpeedsTasEdt";
constexpr const char* kMach = "NavMachEdt";
constexpr const char* kIndicatorCorr = "NavIndicatorCorrEdt";
constexpr const char* kAeroCorr = "NavAeroCorrEdt";
constexpr const char* kCompressibility = "NavCompressLst";
constexpr const char* kAltitude = "NavPressureAltEdt";
constexpr const char* kOat = "NavOatEdt";

std::string SpeedText(double value, TSpeedUnit unit) { return NumberText(value, 1) + " " + NavUnitName(unit); }
std::string TemperatureText(double celsius) { return SignedText(celsius, 1) + " °C"; }

double ToKmh(double speed, TSpeedUnit unit) {
    return navigation::FromMetresPerSecond(navigation::ToMetresPerSecond(speed, unit), TSpeedUnit::KilometresPerHour);
}
double FromKmh(double kmh, TSpeedUnit unit) {
    return navigation::FromMetresPerSecond(navigation::ToMetresPerSecond(kmh, TSpeedUnit::KilometresPerHour), unit);
}

// The air the speeds are computed in, and its pair for the log.
struct TAirEntry {
    navigation::TAirData air;
    std::vector<std::pair<std::string, std::string>> logPairs;
    navigation::TLengthUnit altitudeUnit;
};

TAirEntry AirEntry(const TNavValues& values) {
    TAirEntry entry;
    entry.altitudeUnit = NavUnitAt(kNavAltitudeUnits, values.Choice(kAltitude));
    const double altitude = values.Required(kAltitude);
    entry.air.pressureAltitude_m = navigation::ToMetres(altitude, entry.altitudeUnit);
    entry.air.outsideAirTemperature_C = values.Required(kOat);
    entry.logPairs = {{"Н", NumberText(altitude, 0) + " " + NavUnitName(entry.altitudeUnit)},
                      {"t", TemperatureText(entry.air.outsideAirTemperature_C)}};
    return entry;
}

// The three ways in: from the calibrated, the true airspeed, or the Mach number.
enum class TSpeedGiven { Calibrated, True, Mach };

TNavResult<TNavLog> Airspeeds(const TNavValues& values, TSpeedGiven given) {
    const char* field = given == TSpeedGiven::Calibrated ? kCas : given == TSpeedGiven::True ? kTas : kMach;
    const TSpeedUnit unit = NavUnitAt(kNavSpeedUnits, values.Choice(field));
    const double entered = values.Required(field);
    const TAirEntry air = AirEntry(values);
    const TNavResult<navigation::TAirspeeds> speeds =
        given == TSpeedGiven::Calibrated ? navigation::AirspeedsFromCalibrated(entered, unit, air.air)
        : given == TSpeedGiven::True     ? navigation::AirspeedsFromTrue(entered, unit, air.air)
                                         : navigation::AirspeedsFromMach(entered, unit, air.air);
    if (!speeds.Ok()) return speeds.Failure();
    const navigation::TAirspeeds& v = speeds.Value();

    TNavLogLines log;
    log.Head("* Скорости :");
    std::vector<std::pair<std::string, std::string>> inputs{
        given == TSpeedGiven::Calibrated ? std::pair<std::string, std::string>{"Vпр", SpeedText(entered, unit)}
        : given == TSpeedGiven::True     ? std::pair<std::string, std::string>{"Vи", SpeedText(entered, unit)}
                                         : std::pair<std::string, std::string>{"M", NumberText(entered, 3)}};
    inputs.insert(inputs.end(), air.logPairs.begin(), air.logPairs.end());
    log.Line(inputs);
    log.Head("* Результаты :");
    log.Line({{"Vи", SpeedText(v.trueAirspeed, unit)}, {"M", NumberText(v.mach, 3)}});
    log.Line({{"Vпр", SpeedText(v.calibrated, unit)}, {"Vэ", SpeedText(v.equivalent, unit)}});
    log.Line({{"Нплотн", NumberText(navigation::FromMetres(v.densityAltitude_m, air.altitudeUnit), 0) + " " +
                             NavUnitName(air.altitudeUnit)}});
    return TNavLog{"Скорости", log.Take()};
}

// The indicator's reading and the true airspeed with the corrections.
TNavResult<TNavLog> Indicator(const TNavValues& values, bool fromReading) {
    const char* field = fromReading ? kCas : kTas;
    const TSpeedUnit unit = NavUnitAt(kNavSpeedUnits, values.Choice(field));
    const double entered = values.Required(field);
    const TAirEntry air = AirEntry(values);
    navigation::TIndicatorCorrections corrections;
    corrections.instrument_kmh = values.Number(kIndicatorCorr).value_or(0.0);
    corrections.aerodynamic_kmh = values.Number(kAeroCorr).value_or(0.0);
    corrections.compressibility = values.Choice(kCompressibility) == 0;
    const TNavResult<navigation::TInstrumentAirspeed> speeds =
        fromReading ? navigation::TrueFromInstrument(ToKmh(entered, unit), corrections, air.air)
                    : navigation::InstrumentFromTrue(ToKmh(entered, unit), corrections, air.air);
    if (!speeds.Ok()) return speeds.Failure();
    const navigation::TInstrumentAirspeed& v = speeds.Value();

    TNavLogLines log;
    log.Head("* Скорость по указателю :");
    log.Line({{fromReading ? "Vпр" : "Vи", SpeedText(entered, unit)},
              {"попр.инстр", SignedText(corrections.instrument_kmh, 1) + " км/ч"},
              {"попр.аэрод", SignedText(corrections.aerodynamic_kmh, 1) + " км/ч"}});
    std::vector<std::pair<std::string, std::string>> air2 = air.logPairs;
    air2.push_back({"сжимаемость", corrections.compressibility ? "учтена" : "не учтена"});
    log.Line(air2);
    log.Head("* Результаты :");
    log.Line({{"Vпр", SpeedText(FromKmh(v.instrument_kmh, unit), unit)},
              {"Vпр испр", SpeedText(FromKmh(v.corrected_kmh, unit), unit)}});
    log.Line({{"попр.сжим", SignedText(v.compressibility_kmh, 1) + " км/ч"},
              {"попр.плотн", SignedText(v.density_kmh, 1) + " км/ч"}});
    log.Line({{"Vи", SpeedText(FromKmh(v.true_kmh, unit), unit)}, {"M", NumberText(v.mach, 3)}});
    return TNavLog{"Скорость по указателю", log.Take()};
}

}  // namespace

TNavPageDef SpeedsPage() {
    using enum TNavList;
    constexpr TNavEntry kNumber = TNavEntry::Number;
    const std::vector<TNavFieldUse> air{{kAltitude}, {kOat}};
    auto with = [&air](std::vector<TNavFieldUse> fields) {
        fields.insert(fields.end(), air.begin(), air.end());
        return fields;
    };
    return TNavPageDef{
        "SpeedsPage",
        "Скорости",
        {
            {kCas, "Vпр", kNumber, Speed, "", "Приборная скорость: показание указателя (CAS)", ""},
            {kTas, "Vи", kNumber, Speed, "", "Истинная воздушная скорость (TAS)", ""},
            {kMach, "M", kNumber, Speed, "", "Число M; список — единицы скоростей в результате", ""},
            {kIndicatorCorr, "ΔVи", kNumber, None, "км/ч",
             "Инструментальная поправка указателя скорости, км/ч (можно оставить пустым)", ""},
            {kAeroCorr, "ΔVа", kNumber, None, "км/ч",
             "Аэродинамическая поправка указателя скорости, км/ч (можно оставить пустым)", ""},
            {kCompressibility, "ΔVсж", TNavEntry::None, Compressibility, "",
             "Поправка на сжимаемость воздуха: учитывать для широкой стрелки КУС", ""},
            {kAltitude, "Н", kNumber, Altitude, "", "Барометрическая высота полёта (по давлению 760 мм рт.ст.)", ""},
            {kOat, "t", kNumber, None, "°C", "Температура наружного воздуха на высоте полёта, °C", ""},
        },
        {
            {"CasToTas", "Vи и M по приборной скорости", with({{kCas}}),
             [](const TNavValues& v) { return Airspeeds(v, TSpeedGiven::Calibrated); }},
            {"TasToCas", "Vпр и M по истинной скорости", with({{kTas}}),
             [](const TNavValues& v) { return Airspeeds(v, TSpeedGiven::True); }},
            {"Mach", "Vпр и Vи по числу M", with({{kMach}}),
             [](const TNavValues& v) { return Airspeeds(v, TSpeedGiven::Mach); }},
            {"InstrumentToTrue", "Vи по указателю с поправками (НЛ-10М)",
             with({{kCas}, {kIndicatorCorr, true}, {kAeroCorr, true}, {kCompressibility}}),
             [](const TNavValues& v) { return Indicator(v, true); }},
            {"TrueToInstrument", "Vпр по указателю для заданной Vи",
             with({{kTas}, {kIndicatorCorr, true}, {kAeroCorr, true}, {kCompressibility}}),
             [](const TNavValues& v) { return Indicator(v, false); }},
        },
    };
}

}  // namespace orvanta
