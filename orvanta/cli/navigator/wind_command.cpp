// `orvanta-calc wind`: the velocity triangle. With the wind: the wind angle,
// drift, heading, ground speed and, over a distance, the time for a wanted
// track. With the heading and ground speed measured in flight: the wind.
#include <array>

#include "cli/navigator/nav_commands.h"
#include "cli/navigator/nav_inputs.h"
#include "cli/navigator/nav_log.h"
#include "navigation/wind_triangle.h"

namespace orvanta::cli {
namespace {

using navigation::TCourseReference;
using TPairs = std::vector<std::pair<std::string, std::string>>;

constexpr std::string_view kName = "wind";

constexpr std::array<TNavOption, 16> kOptions{{
    {"--course", "DEG", 1,
     "      заданный (или, с --heading, фактический) путевой угол, 0..360°\n"
     "      the track wanted (with --heading, the track made good), 0..360 deg\n"},
    {"--course-ref", "true|mag", 1,
     "      от какого меридиана отсчитан --course (и --heading, и курс в ответе);\n"
     "      по умолчанию true (истинный); mag нужен --declination или --point1\n"
     "      the north of --course (and --heading, and the heading answered); default true;\n"
     "      mag needs --declination or --point1\n"},
    {"--declination", "DEG", 1,
     "      магнитное склонение, восточное со знаком + / magnetic declination, east positive\n"},
    {"--point1", "LAT LON", 2,
     "      склонение по модели поля в точке, как точка 1 задач (5545.50N 03737E)\n"
     "      the declination of the field model at a point, as point 1 of the tasks\n"},
    {"--ellipsoid", "sk42|wgs84", 1,
     "      эллипсоид точки (по умолчанию sk42) / the point's ellipsoid (default sk42)\n"},
    {"--model", "2005|igrf14|wmm2025", 1,
     "      модель поля для --point1 (по умолчанию 2005) / field model of --point1 (default 2005)\n"},
    {"--date", "ГГГГ-ММ-ДД / YYYY-MM-DD", 1,
     "      дата модели igrf14 или wmm2025 (по умолчанию сегодня) / the dated model's date (default today)\n"},
    {"--wind-from", "DEG", 1,
     "      откуда дует ветер, истинное направление (как в сводке погоды), 0..360°\n"
     "      where the wind blows from, true (as weather reports give it), 0..360 deg\n"},
    {"--wind-to", "DEG", 1,
     "      куда дует ветер (навигационное направление), вместо --wind-from\n"
     "      where the wind blows to (the navigational direction), instead of --wind-from\n"},
    {"--wind-speed", "N", 1, "      скорость ветра U / wind speed\n"},
    {"--tas", "N", 1, "      истинная воздушная скорость Vи / true airspeed\n"},
    {"--speed-unit", "kmh|kt|ms|mph", 1,
     "      единица всех скоростей (по умолчанию kmh) / unit of every speed (default kmh)\n"},
    {"--distance", "N", 1, "      длина этапа S: даёт время / the leg's length: gives the time\n"},
    {"--unit", "m|km|ft|nm|mi", 1, "      единица --distance (обязательна) / unit of --distance (required)\n"},
    {"--heading", "DEG", 1,
     "      выдерживаемый курс (ветер по курсу и путевой скорости), в отсчёте --course-ref\n"
     "      the heading flown (the wind from heading and ground speed), from --course-ref\n"},
    {"--ground-speed", "N", 1, "      измеренная путевая скорость W / the ground speed measured\n"},
}};

constexpr std::array<std::string_view, 14> kColumns{
    "wind_angle_deg",  "drift_deg",       "heading_deg",  "true_heading_deg", "magnetic_heading_deg",
    "true_course_deg", "declination_deg", "ground_speed", "headwind",         "crosswind",
    "time_min",        "wind_from_deg",   "wind_to_deg",  "wind_speed"};

// A direction's label by its reference: "ЗМПУ" or "ЗИПУ".
std::string Label(const char* magnetic, const char* trueLabel, TCourseReference reference) {
    return reference == TCourseReference::Magnetic ? magnetic : trueLabel;
}

// The declination's lines before the triangle's: the model and the point.
void LogDeclination(const TNavDeclinationInput& decl, const std::optional<double>& found_deg, TNavLogLines& log) {
    if (decl.pointText.empty() || !found_deg) return;
    log.Note(decl.modelNote).Head("* Точка 1:").Line({{"шд", decl.pointText}, {"скл", NavNumberText(*found_deg, 1)}});
}

void AddDeclination(TNavAnswer& answer, const std::optional<double>& decl_deg) {
    if (decl_deg) answer.values.push_back({"declination_deg", *decl_deg});
}

TNavResult<TNavAnswer> Direct(const TNavArgs& args, TCourseReference reference, const TNavDeclinationInput& decl,
                              navigation::TSpeedUnit unit) {
    if (args.Has("--wind-from") && args.Has("--wind-to")) return NotTogether(kName, "--wind-to", "--wind-from");
    if (args.Has("--unit") && !args.Has("--distance")) return NotUsed(kName, "--unit");
    navigation::TWindTriangleInput in;
    in.trackReference = reference;
    in.declination = decl.source;
    in.speedUnit = unit;
    in.windSense = args.Has("--wind-to") ? navigation::TWindSense::To : navigation::TWindSense::From;
    const std::string_view windOption = args.Has("--wind-to") ? "--wind-to" : "--wind-from";
    const TNavResult<double> course = RequiredNumber(kName, args, "--course");
    if (!course.Ok()) return course.Failure();
    const TNavResult<double> wind = RequiredNumber(kName, args, windOption);
    if (!wind.Ok()) return wind.Failure();
    const TNavResult<double> windSpeed = RequiredNumber(kName, args, "--wind-speed");
    if (!windSpeed.Ok()) return windSpeed.Failure();
    const TNavResult<double> tas = RequiredNumber(kName, args, "--tas");
    if (!tas.Ok()) return tas.Failure();
    const TNavResult<std::optional<double>> distance = OptionalNumber(args, "--distance");
    if (!distance.Ok()) return distance.Failure();
    navigation::TLengthUnit distanceUnit = navigation::TLengthUnit::Kilometres;
    if (distance.Value()) {
        const TNavResult<navigation::TLengthUnit> named = LengthUnitOption(kName, args, "--unit");
        if (!named.Ok()) return named.Failure();
        distanceUnit = named.Value();
        in.distance_m = navigation::ToMetres(*distance.Value(), distanceUnit);
    }
    in.track_deg = course.Value();
    in.windDirection_deg = wind.Value();
    in.windSpeed = windSpeed.Value();
    in.trueAirspeed = tas.Value();

    const TNavResult<navigation::TWindTriangleSolution> solved = navigation::SolveWindTriangle(in);
    if (!solved.Ok()) return solved.Failure();
    const navigation::TWindTriangleSolution& s = solved.Value();

    TNavLogLines log;
    LogDeclination(decl, s.declination_deg, log);
    log.Head("* Треугольник скоростей :");
    TPairs track{{Label("ЗМПУ", "ЗИПУ", reference), NavDirectionText(in.track_deg)}};
    if (s.declination_deg) track.push_back({"скл", NavSignedText(*s.declination_deg, 1) + "°"});
    if (reference == TCourseReference::Magnetic) track.push_back({"ЗИПУ", NavDirectionText(s.trueTrack_deg)});
    log.Line(track);
    log.Line({{"ветер", NavDirectionText(in.windDirection_deg) +
                            (in.windSense == navigation::TWindSense::From ? " откуда" : " куда")},
              {"U", NavSpeedText(in.windSpeed, unit)}});
    TPairs air{{"Vи", NavSpeedText(in.trueAirspeed, unit)}};
    if (distance.Value()) air.push_back({"S", NavLengthText(*distance.Value(), distanceUnit)});
    log.Line(air);
    log.Head("* Результаты :");
    log.Line({{"УВ", NavDirectionText(s.windAngle_deg)}, {"УС", NavSignedText(s.drift_deg, 1) + "°"}});
    TPairs headings;
    if (s.magneticHeading_deg) headings.push_back({"МК", NavDirectionText(*s.magneticHeading_deg)});
    headings.push_back({"ИК", NavDirectionText(s.trueHeading_deg)});
    log.Line(headings);
    TPairs ground{{"W", NavSpeedText(s.groundSpeed, unit)}};
    if (s.time_min) ground.push_back({"t", NavMinutesText(*s.time_min)});
    log.Line(ground);
    if (s.declinationUnreliable) log.Note("* осторожно: поле у полюса слабое, склонение ненадёжно");

    TNavAnswer answer{log.Take(), {}};
    answer.values = {{"wind_angle_deg", s.windAngle_deg},
                     {"drift_deg", s.drift_deg},
                     {"heading_deg", s.heading_deg},
                     {"true_heading_deg", s.trueHeading_deg}};
    if (s.magneticHeading_deg) answer.values.push_back({"magnetic_heading_deg", *s.magneticHeading_deg});
    answer.values.push_back({"true_course_deg", s.trueTrack_deg});
    AddDeclination(answer, s.declination_deg);
    answer.values.push_back({"ground_speed", s.groundSpeed});
    answer.values.push_back({"headwind", s.headwind});
    answer.values.push_back({"crosswind", s.crosswind});
    if (s.time_min) answer.values.push_back({"time_min", *s.time_min});
    answer.values.push_back({"wind_from_deg", s.windFromTrue_deg});
    answer.values.push_back({"wind_to_deg", s.windToTrue_deg});
    answer.values.push_back({"wind_speed", in.windSpeed});
    return answer;
}

TNavResult<TNavAnswer> Inverse(const TNavArgs& args, TCourseReference reference, const TNavDeclinationInput& decl,
                               navigation::TSpeedUnit unit) {
    for (const std::string_view option : {"--wind-from", "--wind-to", "--wind-speed", "--distance", "--unit"}) {
        if (args.Has(option)) return NotTogether(kName, option, "--heading");
    }
    navigation::TWindFindingInput in;
    in.reference = reference;
    in.declination = decl.source;
    in.speedUnit = unit;
    const TNavResult<double> course = RequiredNumber(kName, args, "--course");
    if (!course.Ok()) return course.Failure();
    const TNavResult<double> heading = RequiredNumber(kName, args, "--heading");
    if (!heading.Ok()) return heading.Failure();
    const TNavResult<double> tas = RequiredNumber(kName, args, "--tas");
    if (!tas.Ok()) return tas.Failure();
    const TNavResult<double> groundSpeed = RequiredNumber(kName, args, "--ground-speed");
    if (!groundSpeed.Ok()) return groundSpeed.Failure();
    in.track_deg = course.Value();
    in.heading_deg = heading.Value();
    in.trueAirspeed = tas.Value();
    in.groundSpeed = groundSpeed.Value();

    const TNavResult<navigation::TFoundWind> found = navigation::FindWind(in);
    if (!found.Ok()) return found.Failure();
    const navigation::TFoundWind& w = found.Value();

    TNavLogLines log;
    LogDeclination(decl, w.declination_deg, log);
    log.Head("* Ветер по курсу и путевой скорости :");
    TPairs directions{{Label("ФМПУ", "ФИПУ", reference), NavDirectionText(in.track_deg)},
                      {Label("МК", "ИК", reference), NavDirectionText(in.heading_deg)}};
    if (w.declination_deg) directions.push_back({"скл", NavSignedText(*w.declination_deg, 1) + "°"});
    log.Line(directions);
    log.Line({{"Vи", NavSpeedText(in.trueAirspeed, unit)}, {"W", NavSpeedText(in.groundSpeed, unit)}});
    log.Head("* Результаты :");
    if (w.calm) {
        log.Line({{"ветер", "штиль"}});
    } else {
        log.Line({{"ветер", NavDirectionText(w.windFromTrue_deg) + " откуда (" + NavDirectionText(w.windToTrue_deg) +
                                " куда)"}});
        // The wind's speed in m/s beside, as the weather gives it.
        std::string speed = NavSpeedText(w.windSpeed, unit);
        if (unit != navigation::TSpeedUnit::MetresPerSecond) {
            speed += " (" +
                     NavSpeedText(navigation::ToMetresPerSecond(w.windSpeed, unit),
                                  navigation::TSpeedUnit::MetresPerSecond) +
                     ")";
        }
        log.Line({{"U", speed}});
        log.Line({{"УВ", NavDirectionText(w.windAngle_deg)}, {"УС", NavSignedText(w.drift_deg, 1) + "°"}});
    }
    if (w.declinationUnreliable) log.Note("* осторожно: поле у полюса слабое, склонение ненадёжно");

    TNavAnswer answer{log.Take(), {}};
    answer.values = {{"wind_angle_deg", w.windAngle_deg}, {"drift_deg", w.drift_deg}};
    AddDeclination(answer, w.declination_deg);
    answer.values.push_back({"wind_from_deg", w.windFromTrue_deg});
    answer.values.push_back({"wind_to_deg", w.windToTrue_deg});
    answer.values.push_back({"wind_speed", w.windSpeed});
    return answer;
}

TNavResult<TNavAnswer> Compute(const TNavArgs& args) {
    const TNavResult<int> ref = ChoiceOption(args, "--course-ref", {"true", "mag"}, 0);
    if (!ref.Ok()) return ref.Failure();
    const TCourseReference reference = ref.Value() == 0 ? TCourseReference::True : TCourseReference::Magnetic;
    const TNavResult<navigation::TSpeedUnit> unit = SpeedUnitOption(args, "--speed-unit");
    if (!unit.Ok()) return unit.Failure();
    TNavDeclinationInput decl;
    if (const std::optional<TNavFailure> refused = ReadDeclination(kName, args, decl)) return *refused;
    if (reference == TCourseReference::Magnetic && !decl.source) {
        return TNavFailure{"с --course-ref mag нужен --declination или --point1",
                           "--course-ref mag needs --declination or --point1"};
    }
    if (args.Has("--heading") || args.Has("--ground-speed")) return Inverse(args, reference, decl, unit.Value());
    return Direct(args, reference, decl, unit.Value());
}

}  // namespace

const TNavCommand kWindCommand{
    kName,
    "треугольник скоростей: МК, УС, W и время по ветру; ветер по курсу и W",
    "velocity triangle: heading, drift, ground speed, time; the wind from heading, GS",
    "  orvanta-calc wind --course DEG [--course-ref true|mag] [--declination DEG | --point1 LAT LON]\n"
    "      --wind-from DEG --wind-speed N --tas N [--speed-unit kmh|kt|ms|mph]\n"
    "      [--distance N --unit m|km|ft|nm|mi]\n"
    "  orvanta-calc wind --course DEG --heading DEG --tas N --ground-speed N [--course-ref true|mag]\n"
    "      [--declination DEG | --point1 LAT LON] [--speed-unit kmh|kt|ms|mph]\n",
    kOptions,
    kColumns,
    "  orvanta-calc wind --course 90 --course-ref mag --declination 10 --wind-from 310 \\\n"
    "      --wind-speed 42 --tas 200 --distance 87 --unit km --output json\n"
    "  orvanta-calc wind --course 90 --heading 95 --tas 125 --ground-speed 138 --speed-unit kt\n",
    Compute,
};

}  // namespace orvanta::cli
