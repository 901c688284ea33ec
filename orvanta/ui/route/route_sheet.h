#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "navigation/exact_units.h"
#include "routes/route.h"

// The waypoints table of the «Маршрут» window as texts: what the navigator
// typed or pasted, read into a route the way the routes module reads a
// waypoint, with the module's message for every cell it refuses.
namespace orvanta {

// The columns of the waypoints table, left to right.
enum class TSheetColumn { Name, Latitude, Longitude, WindFrom, WindSpeed };
inline constexpr int kSheetColumnCount = 5;

// One row as typed. A row filled from a file keeps the file's coordinates
// beside their printed texts, which round them: while a text stays as it
// was printed, the exact value is the one used.
struct TSheetRow {
    std::string name;
    std::string latText;
    std::string lonText;
    // The wind of the leg that ends at this waypoint, when it has its own:
    // where it blows from (true, degrees) and its speed in the window's
    // speed unit. Both blank: the route's wind.
    std::string windFromText;
    std::string windSpeedText;

    struct TExact {
        std::string printed;  // the text the value was printed as
        double arcsec = 0.0;  // signed, north or east positive
    };
    std::optional<TExact> exactLat;
    std::optional<TExact> exactLon;

    const std::string& Text(TSheetColumn column) const;
    std::string& Text(TSheetColumn column);
};

// A cell the route cannot take, and the message that says why.
struct TCellFault {
    std::size_t row = 0;
    TSheetColumn column = TSheetColumn::Name;
    std::string message;  // the program's Russian text, ending " !"
};

struct TSheetReading {
    // The waypoints of the rows before the first row with a fault.
    routes::TRoute route;
    // Every cell with a fault, row by row, left to right.
    std::vector<TCellFault> faults;

    bool Complete() const { return faults.empty(); }
};

// Reads every row: name and coordinates through the routes module's
// waypoint reader, a leg's own wind as the navigator's fields read numbers
// and within the navigator's ranges (speeds in `speedUnit`). The first
// row's wind is never read: no leg ends there.
TSheetReading ReadSheet(const std::vector<TSheetRow>& rows, navigation::TSpeedUnit speedUnit);

// The rows of a route read from a file: the name, and each coordinate
// printed by `printLat` and `printLon` and kept exact beside its text.
template <typename PrintLat, typename PrintLon>
std::vector<TSheetRow> RowsOfRoute(const routes::TRoute& route, PrintLat printLat, PrintLon printLon) {
    std::vector<TSheetRow> rows;
    for (const routes::TWaypoint& point : route.points) {
        TSheetRow row;
        row.name = point.name;
        row.latText = printLat(point.latArcsec);
        row.lonText = printLon(point.lonArcsec);
        row.exactLat = TSheetRow::TExact{row.latText, point.latArcsec};
        row.exactLon = TSheetRow::TExact{row.lonText, point.lonArcsec};
        rows.push_back(std::move(row));
    }
    return rows;
}

// Waypoints pasted as text, a line each: «широта долгота» or «название
// широта долгота», the parts parted by tabs (a spreadsheet's cells), by
// semicolons or by blanks; the coordinates in any shape the window takes.
// Blank lines are skipped, and so is a first line without a digit (the
// heads of a spreadsheet's columns).
struct TPastedRows {
    std::vector<TSheetRow> rows;
    // Empty, or the message that names the first line that is no waypoint;
    // then `rows` is empty.
    std::string failure;
};

// `firstNumber` is the waypoint number (from 1) the first pasted line takes
// in the route, for the module's messages; `room` how many waypoints the
// route can still take.
TPastedRows RowsFromText(std::string_view text, std::size_t firstNumber, std::size_t room);

}  // namespace orvanta
