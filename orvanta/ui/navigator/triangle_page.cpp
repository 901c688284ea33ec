// The velocity triangle: the heading, drift, ground speed and time for a
// wanted track in a known wind, and the wind from the track and ground
// speed measured in flight.
#include "navigation/wind_triangle.h"
#include "ui/navigator/nav_page_parts.h"
#include "ui/navigator/nav_units.h"

namespace orvanta {
namespace {

using navigation::TCourseReference;
using navigation::TNavResult;

constexpr const char* kTrack = "NavTrackEdt";
constexpr const char* kDecl = "NavDeclEdt";
constexpr const char* kWindDir = "NavWindDirEdt";
constexpr const char* kWindSpeed = "NavWindSpeedEdt";
constexpr const char* kTas = "NavTasEdt";
constexpr const char* kLeg = "NavLegEdt";
constexpr const char* kMadeTrack = "NavMadeTrackEdt";
constexpr const char* kHeading = "NavHeadingEdt";
constexpr const char* kGroundSpeed = "NavGroundSpeedEdt";

// The track lists' items: 0 magnetic, 1 true.
TCourseReference ReferenceAt(int index) { return index == 0 ? TCourseReference::Magnetic : TCourseReference::True; }

// A direction's label by its reference: "ЗМПУ" or "ЗИПУ" from "З*ПУ".
std::string ReferenceLabel(const char* magnetic, const char* trueLabel, TCourseReference reference) {
    return reference == TCourseReference::Magnetic ? magnetic : trueLabel;
}

std::string SpeedText(double value, navigation::TSpeedUnit unit) {
    return NumberText(value, 1) + " " + NavUnitName(unit);
}

TNavResult<TNavLog> Direct(const TNavValues& values) {
    TNavLogLines log;
    const TNavResult<TNavDeclination> decl = NavDeclination(values, kDecl, log);
    if (!decl.Ok()) return decl.Failure();

    navigation::TWindTriangleInput in;
    in.track_deg = values.Required(kTrack);
    in.trackReference = ReferenceAt(values.Choice(kTrack));
    in.declination = DeclinationSourceOf(decl.Value());
    in.windDirection_deg = values.Required(kWindDir);
    in.windSense = values.Choice(kWindDir) == 0 ? navigation::TWindSense::From : navigation::TWindSense::To;
    in.speedUnit = NavUnitAt(kNavSpeedUnits, values.Choice(kTas));
    in.trueAirspeed = values.Required(kTas);
    // The wind may be given in its own unit (m/s as the weather gives it).
    const navigation::TSpeedUnit windUnit = NavUnitAt(kNavSpeedUnits, values.Choice(kWindSpeed));
    const double windSpeed = values.Required(kWindSpeed);
    in.windSpeed = navigation::FromMetresPerSecond(navigation::ToMetresPerSecond(windSpeed, windUnit), in.speedUnit);
    const navigation::TLengthUnit legUnit = NavUnitAt(kNavDistanceUnits, values.Choice(kLeg));
    const std::optional<double> leg = values.Number(kLeg);
    if (leg) in.distance_m = navigation::ToMetres(*leg, legUnit);

    const TNavResult<navigation::TWindTriangleSolution> solved = navigation::SolveWindTriangle(in);
    if (!solved.Ok()) return solved.Failure();
    const navigation::TWindTriangleSolution& s = solved.Value();

    log.Head("* Треугольник скоростей :");
    std::vector<std::pair<std::string, std::string>> track{
        {ReferenceLabel("ЗМПУ", "ЗИПУ", in.trackReference), DirectionText(in.track_deg)}};
    if (s.declination_deg) track.push_back({"скл", SignedText(*s.declination_deg, 1) + "°"});
    if (in.trackReference == TCourseReference::Magnetic) track.push_back({"ЗИПУ", DirectionText(s.trueTrack_deg)});
    log.Line(track);
    log.Line({{"ветер", DirectionText(in.windDirection_deg) +
                            (in.windSense == navigation::TWindSense::From ? " откуда" : " куда")},
              {"U", SpeedText(windSpeed, windUnit)}});
    std::vector<std::pair<std::string, std::string>> air{{"Vи", SpeedText(in.trueAirspeed, in.speedUnit)}};
    if (leg) air.push_back({"S", NumberText(*leg, 1) + " " + NavUnitName(legUnit)});
    log.Line(air);

    log.Head("* Результаты :");
    log.Line({{"УВ", DirectionText(s.windAngle_deg)}, {"УС", SignedText(s.drift_deg, 1) + "°"}});
    std::vector<std::pair<std::string, std::string>> headings;
    if (s.magneticHeading_deg) headings.push_back({"МК", DirectionText(*s.magneticHeading_deg)});
    headings.push_back({"ИК", DirectionText(s.trueHeading_deg)});
    log.Line(headings);
    std::vector<std::pair<std::string, std::string>> ground{{"W", SpeedText(s.groundSpeed, in.speedUnit)}};
    if (s.time_min) ground.push_back({"t", MinutesText(*s.time_min)});
    log.Line(ground);
    return TNavLog{"Треугольник скоростей", log.Take()};
}

TNavResult<TNavLog> FoundWind(const TNavValues& values) {
    TNavLogLines log;
    const TNavResult<TNavDeclination> decl = NavDeclination(values, kDecl, log);
    if (!decl.Ok()) return decl.Failure();

    navigation::TWindFindingInput in;
    in.track_deg = values.Required(kMadeTrack);
    in.heading_deg = values.Required(kHeading);
    in.reference = ReferenceAt(values.Choice(kMadeTrack));
    in.declination = DeclinationSourceOf(decl.Value());
    in.speedUnit = NavUnitAt(kNavSpeedUnits, values.Choice(kTas));
    in.trueAirspeed = values.Required(kTas);
    const navigation::TSpeedUnit groundUnit = NavUnitAt(kNavSpeedUnits, values.Choice(kGroundSpeed));
    const double groundSpeed = values.Required(kGroundSpeed);
    in.groundSpeed =
        navigation::FromMetresPerSecond(navigation::ToMetresPerSecond(groundSpeed, groundUnit), in.speedUnit);

    const TNavResult<navigation::TFoundWind> found = navigation::FindWind(in);
    if (!found.Ok()) return found.Failure();
    const navigation::TFoundWind& w = found.Value();

    log.Head("* Ветер по курсу и путевой скорости :");
    std::vector<std::pair<std::string, std::string>> directions{
        {ReferenceLabel("ФМПУ", "ФИПУ", in.reference), DirectionText(in.track_deg)},
        {ReferenceLabel("МК", "ИК", in.reference), DirectionText(in.heading_deg)}};
    if (w.declination_deg) directions.push_back({"скл", SignedText(*w.declination_deg, 1) + "°"});
    log.Line(directions);
    log.Line({{"Vи", SpeedText(in.trueAirspeed, in.speedUnit)}, {"W", SpeedText(groundSpeed, groundUnit)}});

    log.Head("* Результаты :");
    if (w.calm) {
        log.Line({{"ветер", "штиль"}});
    } else {
        log.Line(
            {{"ветер", DirectionText(w.windFromTrue_deg) + " откуда (" + DirectionText(w.windToTrue_deg) + " куда)"}});
        std::string speed = SpeedText(w.windSpeed, in.speedUnit);
        if (in.speedUnit != navigation::TSpeedUnit::MetresPerSecond) {
            const double mps = navigation::ToMetresPerSecond(w.windSpeed, in.speedUnit);
            speed += " (" + SpeedText(mps, navigation::TSpeedUnit::MetresPerSecond) + ")";
        }
        log.Line({{"U", speed}});
        log.Line({{"УВ", DirectionText(w.windAngle_deg)}, {"УС", SignedText(w.drift_deg, 1) + "°"}});
    }
    return TNavLog{"Ветер по курсу и путевой скорости", log.Take()};
}

}  // namespace

TNavPageDef TrianglePage() {
    using enum TNavList;
    constexpr TNavEntry kNumber = TNavEntry::Number;
    return TNavPageDef{
        "TrianglePage",
        "Треугольник",
        {
            {kTrack, "ЗПУ", kNumber, TrackReference, "",
             "Заданный путевой угол, °: от магнитного (маг, ЗМПУ) или истинного (ист, ЗИПУ) меридиана", ""},
            {kMadeTrack, "ФПУ", kNumber, TrackReference, "",
             "Фактический путевой угол, °, измеренный в полёте: магнитный (маг) или истинный (ист)", ""},
            {kHeading, "К", kNumber, None, "°", "Курс, выдерживаемый в полёте, °, в том же отсчёте, что и ФПУ", ""},
            {kDecl, "ΔМ", kNumber, DeclinationSource, "",
             "Магнитное склонение, °, восточное со знаком +: введённое или по модели поля в точке 1 основного окна",
             ""},
            {kWindDir, "Ветер", kNumber, WindSense, "",
             "Направление ветра, ° от истинного меридиана: откуда дует (как в сводке погоды) или куда "
             "(навигационное)",
             ""},
            {kWindSpeed, "U", kNumber, Speed, "", "Скорость ветра", ""},
            {kTas, "Vи", kNumber, Speed, "", "Истинная воздушная скорость", ""},
            {kGroundSpeed, "W", kNumber, Speed, "", "Путевая скорость, измеренная в полёте", ""},
            {kLeg, "S", kNumber, Distance, "", "Длина этапа: даёт время полёта (можно оставить пустым)", ""},
        },
        {
            {"Direct",
             "Курс, W и время по ветру",
             {{kTrack}, {kDecl, true}, {kWindDir}, {kWindSpeed}, {kTas}, {kLeg, true}},
             Direct},
            {"Wind",
             "Ветер по курсу и путевой скорости",
             {{kMadeTrack}, {kHeading}, {kDecl, true}, {kTas}, {kGroundSpeed}},
             FoundWind},
        },
    };
}

}  // namespace orvanta
