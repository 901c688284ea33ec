#pragma once

#include <string>
#include <vector>

#include "navigation/exact_units.h"
#include "routes/route.h"
#include "routes/route_plan.h"

// The navlog: the route's plan as the table a paper navlog has, with
// Russian column heads, a row per leg, a row of totals and blank columns
// for the time and fuel the crew writes in during the flight. The window
// prints it (Qt's print support), orvanta-calc writes it as text.
namespace orvanta::routes {

// How a column's cells line up.
enum class TNavlogAlign { Left, Right };

struct TNavlogColumn {
    std::string head;    // UTF-8, e.g. "ЗМПУ" or "S, км"
    TNavlogAlign align;  // numbers right, names left
    bool actual;         // left blank for what the crew records in flight
};

struct TNavlog {
    std::string title;               // "Навигационный расчёт полёта"
    std::vector<std::string> notes;  // what the table rests on: route, ellipsoid, model, where the declination is taken
    std::vector<TNavlogColumn> columns;
    std::vector<std::vector<std::string>> rows;  // a row per leg, a cell per column (empty in the blank columns)
    std::vector<std::string> totals;             // the totals row, a cell per column
    std::vector<std::string> remarks;            // after the table: legs without a velocity triangle, and why
};

struct TNavlogOptions {
    navigation::TLengthUnit distanceUnit = navigation::TLengthUnit::Kilometres;
    std::string fuelUnit = "кг";  // the unit the fuel flow is given in, as the heads name it
    std::string ellipsoidText;    // e.g. "WGS 84", "Красовского (СК-42)"; no note when empty
};

// The navlog of a planned route, made with `settings` (the plan's own).
TNavlog MakeNavlog(const TRoute& route, const TRoutePlan& plan, const TPlanSettings& settings,
                   const TNavlogOptions& options);

// The navlog as plain text for a terminal: title, notes, the table with
// columns lined up by characters (not bytes), remarks; "\n" line ends.
std::string NavlogText(const TNavlog& navlog);

}  // namespace orvanta::routes
