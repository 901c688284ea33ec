#include "routes/navlog.h"

#include <algorithm>
#include <cmath>

#include "meridox/meridox.h"
#include "values/fixed_text.h"
#include "values/text_utf8.h"

namespace orvanta::routes {
namespace {

const std::string kNone = "—";

// A value that would print "-0.0" prints without its sign.
std::string Fixed(double value, int decimals) {
    std::string text = FixedText(value, decimals);
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

std::string Signed(double value, int decimals) {
    const std::string text = Fixed(value, decimals);
    return text.front() == '-' || text.find_first_not_of("0.") == std::string::npos ? text : "+" + text;
}

// Minutes as "h:mm", rounded to the whole minute.
std::string HoursMinutes(double minutes) {
    const long long whole = std::llround(minutes);
    const long long m = whole % 60;
    return std::to_string(whole / 60) + ":" + (m < 10 ? "0" : "") + std::to_string(m);
}

int DistanceDecimals(navigation::TLengthUnit unit) {
    return unit == navigation::TLengthUnit::Metres || unit == navigation::TLengthUnit::Feet ? 0 : 1;
}

std::string WaypointLabel(const TRoute& route, std::size_t index) {
    const std::string& name = route.points[index].name;
    return name.empty() ? "т." + std::to_string(index + 1) : name;
}

std::string ModelText(const TPlanSettings& settings) {
    if (settings.dated == nullptr) return "встроенная модель " + std::to_string(fnGetYear()) + " г.";
    return "модель " + settings.dated->Model().name + " на " + fieldmodels::LogDateText(settings.dated->Date());
}

std::string SpeedUnit(const TPlanSettings& settings) {
    return std::string(navigation::NamesOf(settings.flight->speedUnit).russian);
}

// The columns, and for each the cell of a leg and of the totals.
struct TColumnMaker {
    TNavlogColumn column;
    std::string (*cell)(const TLegPlan&, const TRoute&, const TPlanSettings&, const TNavlogOptions&);
    std::string (*total)(const TRoutePlan&, const TNavlogOptions&);
};

std::string NoTotal(const TRoutePlan&, const TNavlogOptions&) { return {}; }

std::string Distance(double metres, const TNavlogOptions& options) {
    return Fixed(navigation::FromMetres(metres, options.distanceUnit), DistanceDecimals(options.distanceUnit));
}

std::string CourseCell(const TLegPlan& leg, double deg) { return leg.geometry.zeroLength ? kNone : Fixed(deg, 1); }

const TColumnMaker kLegColumns[] = {
    {{"№", TNavlogAlign::Right, false},
     [](const TLegPlan& leg, const TRoute&, const TPlanSettings&, const TNavlogOptions&) {
         return std::to_string(leg.to);
     },
     NoTotal},
    {{"Участок", TNavlogAlign::Left, false},
     [](const TLegPlan& leg, const TRoute& route, const TPlanSettings&, const TNavlogOptions&) {
         return WaypointLabel(route, leg.from) + " – " + WaypointLabel(route, leg.to);
     },
     [](const TRoutePlan&, const TNavlogOptions&) { return std::string("Итого"); }},
    {{"Линия", TNavlogAlign::Left, false},
     [](const TLegPlan& leg, const TRoute&, const TPlanSettings&, const TNavlogOptions&) {
         return std::string(leg.course == TLegCourse::Rhumb ? "ЛОКС" : "ОРТ");
     },
     NoTotal},
    {{"ЗИПУ нач.", TNavlogAlign::Right, false},
     [](const TLegPlan& leg, const TRoute&, const TPlanSettings&, const TNavlogOptions&) {
         return CourseCell(leg, leg.geometry.courseInitialDeg);
     },
     NoTotal},
    {{"ЗИПУ кон.", TNavlogAlign::Right, false},
     [](const TLegPlan& leg, const TRoute&, const TPlanSettings&, const TNavlogOptions&) {
         return CourseCell(leg, leg.geometry.courseFinalDeg);
     },
     NoTotal},
    {{"ΔМ", TNavlogAlign::Right, false},
     [](const TLegPlan& leg, const TRoute&, const TPlanSettings&, const TNavlogOptions&) {
         if (!leg.declination.deg) return std::string("не опр.");
         return Signed(*leg.declination.deg, 1) + (leg.declination.unreliable ? "*" : "");
     },
     NoTotal},
    {{"ЗМПУ", TNavlogAlign::Right, false},
     [](const TLegPlan& leg, const TRoute&, const TPlanSettings&, const TNavlogOptions&) {
         return leg.courseMagDeg ? Fixed(*leg.courseMagDeg, 1) : kNone;
     },
     NoTotal},
};

std::string FlightCell(const TLegPlan& leg, std::string (*value)(const TLegFlight&)) {
    if (leg.flight) return value(*leg.flight);
    return leg.geometry.zeroLength ? std::string() : kNone;
}

const TColumnMaker kFlightColumns[] = {
    {{"Ветер", TNavlogAlign::Right, false},
     [](const TLegPlan& leg, const TRoute&, const TPlanSettings&, const TNavlogOptions&) {
         return FlightCell(leg,
                           [](const TLegFlight& f) { return Fixed(f.wind.fromDeg, 0) + "/" + Fixed(f.wind.speed, 0); });
     },
     NoTotal},
    {{"УС", TNavlogAlign::Right, false},
     [](const TLegPlan& leg, const TRoute&, const TPlanSettings&, const TNavlogOptions&) {
         return FlightCell(leg, [](const TLegFlight& f) { return Signed(f.driftDeg, 1); });
     },
     NoTotal},
    {{"МК", TNavlogAlign::Right, false},
     [](const TLegPlan& leg, const TRoute&, const TPlanSettings&, const TNavlogOptions&) {
         return FlightCell(leg,
                           [](const TLegFlight& f) { return f.headingMagDeg ? Fixed(*f.headingMagDeg, 1) : kNone; });
     },
     NoTotal},
};

}  // namespace

TNavlog MakeNavlog(const TRoute& route, const TRoutePlan& plan, const TPlanSettings& settings,
                   const TNavlogOptions& options) {
    TNavlog navlog;
    navlog.title = "Навигационный расчёт полёта";
    if (!route.name.empty()) navlog.notes.push_back("Маршрут: " + route.name);
    if (!options.ellipsoidText.empty()) navlog.notes.push_back("Эллипсоид: " + options.ellipsoidText);
    navlog.notes.push_back(
        "Магнитное склонение ΔМ: " + ModelText(settings) +
        (settings.declinationAt == TDeclinationAt::Middle ? ", в середине участка" : ", в начале участка"));
    navlog.notes.push_back(std::string("Линии участков: ОРТ — ортодромия, ЛОКС — локсодромия; ЗМПУ = ЗИПУ нач. − ΔМ"));
    const std::string unit(navigation::NamesOf(options.distanceUnit).russian);
    const bool fuel = settings.flight && settings.flight->fuelFlowPerHour;
    if (settings.flight) {
        const TFlightData& f = *settings.flight;
        std::string note = "Vи " + Fixed(f.trueAirspeed, 0) + " " + SpeedUnit(settings);
        note += f.wind ? ", ветер " + Fixed(f.wind->fromDeg, 0) + "° " + Fixed(f.wind->speed, 0) + " " +
                             SpeedUnit(settings) + " (откуда дует, истинный)"
                       : ", штиль";
        if (fuel) note += ", расход топлива " + Fixed(*f.fuelFlowPerHour, 0) + " " + options.fuelUnit + "/ч";
        navlog.notes.push_back(note);
    }

    for (const TColumnMaker& maker : kLegColumns) navlog.columns.push_back(maker.column);
    navlog.columns.push_back({"S, " + unit, TNavlogAlign::Right, false});
    navlog.columns.push_back({"Sсум, " + unit, TNavlogAlign::Right, false});
    if (settings.flight) {
        for (const TColumnMaker& maker : kFlightColumns) navlog.columns.push_back(maker.column);
        navlog.columns.push_back({"W, " + SpeedUnit(settings), TNavlogAlign::Right, false});
        navlog.columns.push_back({"t", TNavlogAlign::Right, false});
        navlog.columns.push_back({"tсум", TNavlogAlign::Right, false});
        if (fuel) {
            navlog.columns.push_back({"Q, " + options.fuelUnit, TNavlogAlign::Right, false});
            navlog.columns.push_back({"Qсум, " + options.fuelUnit, TNavlogAlign::Right, false});
        }
    }
    navlog.columns.push_back({"T факт.", TNavlogAlign::Right, true});
    navlog.columns.push_back({"Q факт.", TNavlogAlign::Right, true});

    bool unreliable = false;
    for (const TLegPlan& leg : plan.legs) {
        std::vector<std::string> row;
        for (const TColumnMaker& maker : kLegColumns) row.push_back(maker.cell(leg, route, settings, options));
        row.push_back(Distance(leg.geometry.length_m, options));
        row.push_back(Distance(leg.totalDistance_m, options));
        if (settings.flight) {
            for (const TColumnMaker& maker : kFlightColumns) row.push_back(maker.cell(leg, route, settings, options));
            const bool noLength = leg.geometry.zeroLength;
            row.push_back(leg.flight ? Fixed(leg.flight->groundSpeed, 0) : noLength ? std::string() : kNone);
            row.push_back(leg.flight ? HoursMinutes(leg.flight->time_min) : noLength ? HoursMinutes(0.0) : kNone);
            row.push_back(leg.totalTime_min ? HoursMinutes(*leg.totalTime_min) : kNone);
            if (fuel) {
                row.push_back(leg.flight ? Fixed(*leg.flight->fuel, 1) : noLength ? Fixed(0.0, 1) : kNone);
                row.push_back(leg.totalFuel ? Fixed(*leg.totalFuel, 1) : kNone);
            }
            if (leg.flightFailure)
                navlog.remarks.push_back("Участок " + std::to_string(leg.to) + ": " + leg.flightFailure->russian);
        }
        row.push_back({});
        row.push_back({});
        unreliable = unreliable || leg.declination.unreliable;
        if (leg.declination.failure)
            navlog.remarks.push_back("Участок " + std::to_string(leg.to) + ": " + leg.declination.failure->russian);
        navlog.rows.push_back(std::move(row));
    }
    if (unreliable) navlog.remarks.push_back("* горизонтальная составляющая поля слаба, склонение ненадёжно");

    for (const TColumnMaker& maker : kLegColumns) navlog.totals.push_back(maker.total(plan, options));
    navlog.totals.push_back(Distance(plan.totalDistance_m, options));
    navlog.totals.push_back({});
    if (settings.flight) {
        for (std::size_t k = 0; k < std::size(kFlightColumns) + 1; ++k) navlog.totals.push_back({});
        navlog.totals.push_back(plan.totalTime_min ? HoursMinutes(*plan.totalTime_min) : kNone);
        navlog.totals.push_back({});
        if (fuel) {
            navlog.totals.push_back(plan.totalFuel ? Fixed(*plan.totalFuel, 1) : kNone);
            navlog.totals.push_back({});
        }
    }
    navlog.totals.push_back({});
    navlog.totals.push_back({});
    return navlog;
}

std::string NavlogText(const TNavlog& navlog) {
    std::vector<std::size_t> widths;
    for (std::size_t c = 0; c < navlog.columns.size(); ++c) {
        std::size_t width = CharCount(navlog.columns[c].head);
        // Room to write in by hand.
        if (navlog.columns[c].actual) width = std::max<std::size_t>(width, 8);
        for (const auto& row : navlog.rows) width = std::max(width, CharCount(row[c]));
        width = std::max(width, CharCount(navlog.totals[c]));
        widths.push_back(width);
    }
    const auto line = [&](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const std::string pad(widths[c] - CharCount(cells[c]), ' ');
            if (c > 0) text += "  ";
            text += navlog.columns[c].align == TNavlogAlign::Right ? pad + cells[c] : cells[c] + pad;
        }
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text + "\n";
    };
    std::size_t total = 0;
    for (const std::size_t w : widths) total += w;
    const std::string rule(total + 2 * (widths.size() - 1), '-');

    std::string text = navlog.title + "\n";
    for (const std::string& note : navlog.notes) text += note + "\n";
    text += "\n";
    std::vector<std::string> heads;
    for (const TNavlogColumn& column : navlog.columns) heads.push_back(column.head);
    text += line(heads) + rule + "\n";
    for (const auto& row : navlog.rows) text += line(row);
    text += rule + "\n" + line(navlog.totals);
    for (const std::string& remark : navlog.remarks) text += remark + "\n";
    return text;
}

}  // namespace orvanta::routes
