#include "cli/route/route_output.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "exports/markup_text.h"
#include "values/fixed_text.h"

namespace orvanta::cli::route {
namespace {

using routes::TLegPlan;

// Decimals by the unit a name ends in: degrees to 1e-9, metres to 0.1 mm,
// other values to 1e-6.
int DecimalsFor(std::string_view name) {
    if (name.ends_with("_deg")) return 9;
    if (name.ends_with("_m")) return 4;
    return 6;
}

// The name of a waypoint as the navlog writes it: its own, or "т.N".
std::string WaypointName(const routes::TRoute& route, std::size_t index) {
    const std::string& name = route.points[index].name;
    return name.empty() ? "т." + std::to_string(index + 1) : name;
}

// A value of a leg: a text, a number, or nothing.
struct TCell {
    std::optional<std::string> text;
    std::optional<double> number;
};

struct TColumn {
    std::string_view name;
    std::function<TCell(const TLegPlan&)> cell;
};

TCell Number(std::optional<double> value) { return {std::nullopt, value}; }

std::optional<double> FlightValue(const TLegPlan& leg, double routes::TLegFlight::*member) {
    if (!leg.flight) return std::nullopt;
    return (*leg.flight).*member;
}

std::vector<TColumn> Columns(const routes::TRoute& route, const routes::TPlanSettings& settings) {
    std::vector<TColumn> columns{
        {"from",
         [&route](const TLegPlan& leg) {
             return TCell{WaypointName(route, leg.from), std::nullopt};
         }},
        {"to",
         [&route](const TLegPlan& leg) {
             return TCell{WaypointName(route, leg.to), std::nullopt};
         }},
        {"line",
         [](const TLegPlan& leg) {
             return TCell{leg.course == routes::TLegCourse::Rhumb ? "rhumb" : "great-circle", std::nullopt};
         }},
        {"distance_m", [](const TLegPlan& leg) { return Number(leg.geometry.length_m); }},
        {"total_distance_m", [](const TLegPlan& leg) { return Number(leg.totalDistance_m); }},
        {"course_true_initial_deg",
         [](const TLegPlan& leg) {
             return Number(leg.geometry.zeroLength ? std::nullopt : std::optional(leg.geometry.courseInitialDeg));
         }},
        {"course_true_final_deg",
         [](const TLegPlan& leg) {
             return Number(leg.geometry.zeroLength ? std::nullopt : std::optional(leg.geometry.courseFinalDeg));
         }},
        {"declination_lat_deg", [](const TLegPlan& leg) { return Number(leg.declination.latArcsec / 3600.0); }},
        {"declination_lon_deg", [](const TLegPlan& leg) { return Number(leg.declination.lonArcsec / 3600.0); }},
        {"declination_deg", [](const TLegPlan& leg) { return Number(leg.declination.deg); }},
        {"course_mag_deg", [](const TLegPlan& leg) { return Number(leg.courseMagDeg); }},
    };
    if (!settings.flight) return columns;
    const std::vector<TColumn> flight{
        {"wind_from_deg",
         [](const TLegPlan& leg) {
             return Number(leg.flight ? std::optional(leg.flight->wind.fromDeg) : std::nullopt);
         }},
        {"wind_speed",
         [](const TLegPlan& leg) { return Number(leg.flight ? std::optional(leg.flight->wind.speed) : std::nullopt); }},
        {"drift_deg", [](const TLegPlan& leg) { return Number(FlightValue(leg, &routes::TLegFlight::driftDeg)); }},
        {"heading_true_deg",
         [](const TLegPlan& leg) { return Number(FlightValue(leg, &routes::TLegFlight::headingTrueDeg)); }},
        {"heading_mag_deg",
         [](const TLegPlan& leg) { return Number(leg.flight ? leg.flight->headingMagDeg : std::nullopt); }},
        {"ground_speed",
         [](const TLegPlan& leg) { return Number(FlightValue(leg, &routes::TLegFlight::groundSpeed)); }},
        {"time_min",
         [](const TLegPlan& leg) {
             // A leg of no length takes no time.
             return Number(leg.geometry.zeroLength ? std::optional(0.0)
                                                   : FlightValue(leg, &routes::TLegFlight::time_min));
         }},
        {"total_time_min", [](const TLegPlan& leg) { return Number(leg.totalTime_min); }},
    };
    columns.insert(columns.end(), flight.begin(), flight.end());
    if (settings.flight->fuelFlowPerHour) {
        columns.push_back({"fuel", [](const TLegPlan& leg) {
                               return Number(leg.geometry.zeroLength ? std::optional(0.0)
                                             : leg.flight            ? leg.flight->fuel
                                                                     : std::nullopt);
                           }});
        columns.push_back({"total_fuel", [](const TLegPlan& leg) { return Number(leg.totalFuel); }});
    }
    return columns;
}

std::string JsonValue(std::string_view name, const TCell& cell) {
    if (cell.text) return JsonString(*cell.text);
    if (cell.number) return FixedText(*cell.number, DecimalsFor(name));
    return "null";
}

std::string CsvText(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string CsvValue(std::string_view name, const TCell& cell) {
    if (cell.text) return CsvText(*cell.text);
    if (cell.number) return FixedText(*cell.number, DecimalsFor(name));
    return {};
}

}  // namespace

std::string PlanJson(const routes::TRoute& route, const routes::TRoutePlan& plan,
                     const routes::TPlanSettings& settings) {
    const std::vector<TColumn> columns = Columns(route, settings);
    std::string json =
        "{\n  \"route\": " + JsonString(route.name) + ",\n  \"leg_course\": \"" +
        (settings.legCourse == routes::TLegCourse::Rhumb ? "rhumb" : "great-circle") + "\",\n  \"declination_at\": \"" +
        (settings.declinationAt == routes::TDeclinationAt::Middle ? "middle" : "start") + "\",\n  \"legs\": [";
    for (std::size_t i = 0; i < plan.legs.size(); ++i) {
        json += i == 0 ? "\n    {" : ",\n    {";
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c != 0) json += ", ";
            json += "\"" + std::string(columns[c].name) +
                    "\": " + JsonValue(columns[c].name, columns[c].cell(plan.legs[i]));
        }
        json += "}";
    }
    json += plan.legs.empty() ? "],\n" : "\n  ],\n";
    json += "  \"total_distance_m\": " + FixedText(plan.totalDistance_m, DecimalsFor("_m"));
    if (settings.flight) {
        json += ",\n  \"total_time_min\": " + JsonValue("total_time_min", Number(plan.totalTime_min));
        if (settings.flight->fuelFlowPerHour)
            json += ",\n  \"total_fuel\": " + JsonValue("total_fuel", Number(plan.totalFuel));
    }
    return json + "\n}\n";
}

std::string PlanCsv(const routes::TRoute& route, const routes::TRoutePlan& plan,
                    const routes::TPlanSettings& settings) {
    const std::vector<TColumn> columns = Columns(route, settings);
    std::string csv;
    for (std::size_t c = 0; c < columns.size(); ++c) csv += (c == 0 ? "" : ",") + std::string(columns[c].name);
    csv += "\n";
    for (const TLegPlan& leg : plan.legs) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            csv += (c == 0 ? "" : ",") + CsvValue(columns[c].name, columns[c].cell(leg));
        }
        csv += "\n";
    }
    return csv;
}

}  // namespace orvanta::cli::route
