// Altitudes: the pressure altitude of an altimeter reading, QNH and QFE,
// the density altitude, and the altimeter's temperature error the ICAO way
// and the two ways of the Russian practice.
#include "navigation/altimetry.h"
#include "ui/navigator/nav_page_parts.h"
#include "ui/navigator/nav_units.h"

namespace orvanta {
namespace {

using navigation::TLengthUnit;
using navigation::TNavResult;
using navigation::TPressureUnit;

constexpr const char* kReading = "NavReadingEdt";
constexpr const char* kSetting = "NavSettingEdt";
constexpr const char* kSettingDirection = "NavSettingDirLst";
constexpr const char* kElevation = "NavElevationEdt";
constexpr const char* kPressureAltitude = "NavAltPressureAltEdt";
constexpr const char* kOat = "NavAltOatEdt";
constexpr const char* kHeight = "NavHeightEdt";
constexpr const char* kHeightKind = "NavHeightKindLst";
constexpr const char* kInstrumentCorr = "NavAltInstrCorrEdt";
constexpr const char* kAeroCorr = "NavAltAeroCorrEdt";
constexpr const char* kGroundTemp = "NavGroundTempEdt";
constexpr const char* kLevelTemp = "NavLevelTempEdt";

constexpr double kPascalsPerHectopascal = 100.0;

// A length of the altitude lists with its unit: "1500 м".
struct TAltitudeEntry {
    double value;
    TLengthUnit unit;
    double Metres() const { return navigation::ToMetres(value, unit); }
    std::string Text() const { return Of(value); }
    std::string Of(double inUnit) const { return NumberText(inUnit, 0) + " " + NavUnitName(unit); }
    std::string OfMetres(double metres) const { return Of(navigation::FromMetres(metres, unit)); }
};

TAltitudeEntry AltitudeEntry(const TNavValues& values, const char* field) {
    return {values.Required(field), NavUnitAt(kNavAltitudeUnits, values.Choice(field))};
}

// A pressure of the pressure list with its unit: "1013.2 гПа".
struct TPressureEntry {
    double value;
    TPressureUnit unit;
    double Hectopascals() const { return navigation::ToPascals(value, unit) / kPascalsPerHectopascal; }
    std::string OfHectopascals(double hPa) const {
        const double inUnit = navigation::FromPascals(hPa * kPascalsPerHectopascal, unit);
        return NumberText(inUnit, unit == TPressureUnit::InchesOfMercury ? 2 : 1) + " " + NavUnitName(unit);
    }
    std::string Text() const { return OfHectopascals(Hectopascals()); }
};

std::string TemperatureText(double celsius) { return SignedText(celsius, 1) + " °C"; }
std::string MetresText(double metres, bool sign) {
    return (sign ? SignedText(metres, 0) : NumberText(metres, 0)) + " м";
}

TNavResult<TNavLog> PressureAltitude(const TNavValues& values) {
    const TAltitudeEntry reading = AltitudeEntry(values, kReading);
    const TPressureEntry setting{values.Required(kSetting), NavUnitAt(kNavPressureUnits, values.Choice(kSetting))};
    const TNavResult<double> altitude =
        navigation::PressureAltitudeFromReading(reading.Metres(), setting.Hectopascals());
    if (!altitude.Ok()) return altitude.Failure();
    TNavLogLines log;
    log.Head("* Барометрическая высота :");
    log.Line({{"Нпр", reading.Text()}, {"Р", setting.Text()}});
    log.Head("* Результаты :");
    log.Line({{"Нбаро", reading.OfMetres(altitude.Value())}});
    return TNavLog{"Барометрическая высота", log.Take()};
}

TNavResult<TNavLog> Settings(const TNavValues& values) {
    const TPressureEntry given{values.Required(kSetting), NavUnitAt(kNavPressureUnits, values.Choice(kSetting))};
    const TAltitudeEntry elevation = AltitudeEntry(values, kElevation);
    const bool fromQfe = values.Choice(kSettingDirection) == 0;
    const TNavResult<double> found = fromQfe ? navigation::QnhFromQfe(given.Hectopascals(), elevation.Metres())
                                             : navigation::QfeFromQnh(given.Hectopascals(), elevation.Metres());
    if (!found.Ok()) return found.Failure();
    TNavLogLines log;
    log.Head("* QNH и QFE :");
    log.Line({{fromQfe ? "QFE" : "QNH", given.Text()}, {"Наэр", elevation.Text()}});
    log.Head("* Результаты :");
    log.Line({{fromQfe ? "QNH" : "QFE", given.OfHectopascals(found.Value())}});
    return TNavLog{"QNH и QFE", log.Take()};
}

TNavResult<TNavLog> Density(const TNavValues& values) {
    const TAltitudeEntry altitude = AltitudeEntry(values, kPressureAltitude);
    const double oat = values.Required(kOat);
    const TNavResult<double> density = navigation::DensityAltitude(altitude.Metres(), oat);
    if (!density.Ok()) return density.Failure();
    TNavLogLines log;
    log.Head("* Плотностная высота :");
    log.Line({{"Н", altitude.Text()}, {"t", TemperatureText(oat)}});
    log.Head("* Результаты :");
    log.Line({{"Нплотн", altitude.OfMetres(density.Value())}});
    return TNavLog{"Плотностная высота", log.Take()};
}

// The height list's items: 0 the true height is given, 1 the altimeter's.
bool TrueHeightGiven(const TNavValues& values) { return values.Choice(kHeightKind) == 0; }

TNavResult<TNavLog> IcaoCorrection(const TNavValues& values) {
    const TAltitudeEntry height = AltitudeEntry(values, kHeight);
    const TAltitudeEntry elevation = AltitudeEntry(values, kElevation);
    const double sourceTemperature = values.Required(kGroundTemp);
    const bool trueGiven = TrueHeightGiven(values);
    const TNavResult<navigation::TTemperatureCorrection> corrected =
        trueGiven
            ? navigation::TemperatureCorrectionForTrueHeight(height.Metres(), elevation.Metres(), sourceTemperature)
            : navigation::TemperatureCorrectionForAltimeterHeight(height.Metres(), elevation.Metres(),
                                                                  sourceTemperature);
    if (!corrected.Ok()) return corrected.Failure();
    const navigation::TTemperatureCorrection& c = corrected.Value();
    TNavLogLines log;
    log.Head("* Поправка высотомера на температуру (ИКАО) :");
    log.Line({{trueGiven ? "Нист" : "Нприб", height.Text()},
              {"Наэр", elevation.Text()},
              {"t0", TemperatureText(sourceTemperature)}});
    log.Head("* Результаты :");
    log.Line({{"попр",
               SignedText(navigation::FromMetres(c.correction_m, height.unit), 0) + " " + NavUnitName(height.unit)}});
    log.Line({{"Нприб", height.OfMetres(c.altimeterHeight_m)}, {"Нист", height.OfMetres(c.trueHeight_m)}});
    return TNavLog{"Поправка высотомера на температуру", log.Take()};
}

// The Russian practice: by the mean temperature of the column (the
// НЛ-10М), or by the rule of 1 % of the height for each 3 °C.
TNavResult<TNavLog> RussianCorrection(const TNavValues& values, bool byMeanTemperature) {
    const TAltitudeEntry height = AltitudeEntry(values, kHeight);
    navigation::TAltimeterCorrections corrections;
    corrections.instrument_m = values.Number(kInstrumentCorr).value_or(0.0);
    corrections.aerodynamic_m = values.Number(kAeroCorr).value_or(0.0);
    const double groundTemperature = values.Required(kGroundTemp);
    const double levelTemperature = byMeanTemperature ? values.Required(kLevelTemp) : 0.0;
    const bool trueGiven = TrueHeightGiven(values);
    TNavResult<navigation::TAltimeterHeight> found = navigation::TAltimeterHeight{};
    if (byMeanTemperature) {
        found = trueGiven ? navigation::ReadingForTrueHeightByMeanTemperature(height.Metres(), corrections,
                                                                              groundTemperature, levelTemperature)
                          : navigation::TrueHeightByMeanTemperature(height.Metres(), corrections, groundTemperature,
                                                                    levelTemperature);
    } else {
        found = trueGiven ? navigation::ReadingForTrueHeightByRule(height.Metres(), corrections, groundTemperature)
                          : navigation::TrueHeightByRule(height.Metres(), corrections, groundTemperature);
    }
    if (!found.Ok()) return found.Failure();
    const navigation::TAltimeterHeight& h = found.Value();

    TNavLogLines log;
    log.Head(byMeanTemperature ? "* Истинная высота по средней температуре :"
                               : "* Истинная высота по правилу 1 % на 3 °C :");
    log.Line({{trueGiven ? "Ни" : "Нпр", height.Text()},
              {"попр.инстр", MetresText(corrections.instrument_m, true)},
              {"попр.аэрод", MetresText(corrections.aerodynamic_m, true)}});
    std::vector<std::pair<std::string, std::string>> temperatures{{"t0", TemperatureText(groundTemperature)}};
    if (byMeanTemperature) temperatures.push_back({"tН", TemperatureText(levelTemperature)});
    log.Line(temperatures);
    log.Head("* Результаты :");
    log.Line({{"Нпр", height.OfMetres(h.reading_m)}, {"Нпр испр", height.OfMetres(h.corrected_m)}});
    log.Line({{"попр.темп", SignedText(navigation::FromMetres(h.temperatureCorrection_m, height.unit), 0) + " " +
                                NavUnitName(height.unit)}});
    log.Line({{"Ни", height.OfMetres(h.true_m)}});
    return TNavLog{"Истинная высота", log.Take()};
}

}  // namespace

TNavPageDef AltitudesPage() {
    using enum TNavList;
    constexpr TNavEntry kNumber = TNavEntry::Number;
    constexpr TNavEntry kListOnly = TNavEntry::None;
    return TNavPageDef{
        "AltitudesPage",
        "Высоты",
        {
            {kReading, "Нпр", kNumber, Altitude, "", "Показание высотомера", ""},
            {kHeight, "Н", kNumber, Altitude, "", "Высота над аэродромом (источником давления на высотомере)", ""},
            {kHeightKind, "Н это", kListOnly, HeightKind, "",
             "Какая высота дана: истинная (ищется показание) или по прибору (ищется истинная)", ""},
            {kSetting, "Р", kNumber, Pressure, "", "Давление на шкале высотомера: QNH или QFE", ""},
            {kSettingDirection, "Перевод", kListOnly, SettingDirection, "", "Какое давление дано и какое ищется", ""},
            {kPressureAltitude, "Н", kNumber, Altitude, "", "Барометрическая высота (по давлению 760 мм рт.ст.)", ""},
            {kOat, "t", kNumber, None, "°C", "Температура наружного воздуха на высоте, °C", ""},
            {kElevation, "Наэр", kNumber, Altitude, "", "Превышение аэродрома (источника давления) над уровнем моря",
             ""},
            {kInstrumentCorr, "ΔНи", kNumber, None, "м",
             "Инструментальная поправка высотомера, м (можно оставить пустым)", ""},
            {kAeroCorr, "ΔНа", kNumber, None, "м", "Аэродинамическая поправка высотомера, м (можно оставить пустым)",
             ""},
            {kGroundTemp, "t0", kNumber, None, "°C", "Температура у земли (на аэродроме), °C", ""},
            {kLevelTemp, "tН", kNumber, None, "°C", "Температура на высоте полёта, °C", ""},
        },
        {
            {"PressureAltitude", "Барометрическая высота по высотомеру", {{kReading}, {kSetting}}, PressureAltitude},
            {"Qnh", "QNH и QFE", {{kSetting}, {kSettingDirection}, {kElevation}}, Settings},
            {"DensityAltitude", "Плотностная высота", {{kPressureAltitude}, {kOat}}, Density},
            {"Icao",
             "Поправка на температуру (ИКАО)",
             {{kHeight}, {kHeightKind}, {kElevation}, {kGroundTemp}},
             IcaoCorrection},
            {"MeanTemperature",
             "Истинная высота по средней температуре (НЛ-10М)",
             {{kHeight}, {kHeightKind}, {kInstrumentCorr, true}, {kAeroCorr, true}, {kGroundTemp}, {kLevelTemp}},
             [](const TNavValues& v) { return RussianCorrection(v, true); }},
            {"Rule",
             "Истинная высота по правилу 1 % на 3 °C",
             {{kHeight}, {kHeightKind}, {kInstrumentCorr, true}, {kAeroCorr, true}, {kGroundTemp}},
             [](const TNavValues& v) { return RussianCorrection(v, false); }},
        },
    };
}

}  // namespace orvanta
