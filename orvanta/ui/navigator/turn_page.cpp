// A level, coordinated turn: its radius, rate and time for a bank or a rate
// of turn at a true airspeed, and the time to turn through an angle.
#include "navigation/turn.h"
#include "ui/navigator/nav_page_parts.h"
#include "ui/navigator/nav_units.h"

namespace orvanta {
namespace {

using navigation::TNavResult;

constexpr const char* kTas = "NavTurnTasEdt";
constexpr const char* kBank = "NavBankEdt";
constexpr const char* kRate = "NavRateEdt";
constexpr const char* kTurnAngle = "NavTurnAngleEdt";

TNavResult<TNavLog> Turn(const TNavValues& values, bool byBank) {
    const navigation::TSpeedUnit unit = NavUnitAt(kNavSpeedUnits, values.Choice(kTas));
    const double tas = values.Required(kTas);
    const double given = values.Required(byBank ? kBank : kRate);
    const TNavResult<navigation::TTurn> turn =
        byBank ? navigation::TurnForBank(tas, unit, given) : navigation::TurnForRate(tas, unit, given);
    if (!turn.Ok()) return turn.Failure();
    const navigation::TTurn& t = turn.Value();
    const std::optional<double> angle = values.Number(kTurnAngle);
    std::optional<double> angleTime_s;
    if (angle) {
        const TNavResult<double> time = navigation::TimeToTurn_s(t, *angle);
        if (!time.Ok()) return time.Failure();
        angleTime_s = time.Value();
    }

    TNavLogLines log;
    log.Head("* Вираж :");
    log.Line({{"Vи", NumberText(tas, 1) + " " + NavUnitName(unit)},
              byBank ? std::pair<std::string, std::string>{"крен", NumberText(given, 1) + "°"}
                     : std::pair<std::string, std::string>{"угл.скор", NumberText(given, 2) + " °/с"}});
    if (angle) log.Line({{"УР", NumberText(*angle, 1) + "°"}});
    log.Head("* Результаты :");
    log.Line({{"R", NumberText(t.radius_m, 0) + " м"},
              {"", " (" + NumberText(navigation::FromMetres(t.radius_m, navigation::TLengthUnit::NauticalMiles), 2) +
                       " нм)"}});
    log.Line({{"крен", NumberText(t.bank_deg, 1) + "°"}, {"угл.скор", NumberText(t.rate_degPerS, 2) + " °/с"}});
    log.Line({{"t360", NumberText(t.time360_s, 1) + " с"}, {"перегрузка", NumberText(t.loadFactor, 2)}});
    if (angleTime_s) log.Line({{"t разворота", NumberText(*angleTime_s, 1) + " с"}});
    return TNavLog{"Вираж", log.Take()};
}

}  // namespace

TNavPageDef TurnPage() {
    using enum TNavList;
    constexpr TNavEntry kNumber = TNavEntry::Number;
    return TNavPageDef{
        "TurnPage",
        "Вираж",
        {
            {kTas, "Vи", kNumber, Speed, "", "Истинная воздушная скорость", ""},
            {kBank, "Крен", kNumber, None, "°", "Угол крена, °", ""},
            {kRate, "ω", kNumber, None, "°/с", "Угловая скорость разворота, °/с (стандартная 3 °/с)", ""},
            {kTurnAngle, "УР", kNumber, None, "°", "Угол разворота, °: даёт его время (можно оставить пустым)", ""},
        },
        {
            {"Bank",
             "Радиус и время по крену",
             {{kTas}, {kBank}, {kTurnAngle, true}},
             [](const TNavValues& v) { return Turn(v, true); }},
            {"Rate",
             "Крен и радиус по угловой скорости",
             {{kTas}, {kRate}, {kTurnAngle, true}},
             [](const TNavValues& v) { return Turn(v, false); }},
        },
    };
}

}  // namespace orvanta
