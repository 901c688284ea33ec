#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tasks/nav_log_lines.h"
#include "tasks/results_log.h"

// The texts of the navigator's computations: how their fields' entries are
// read and how their numbers are printed into the results log. Numbers are
// printed without the process locale, as every log text is.
namespace orvanta {

// A number typed into a navigator field: an optional sign ("+", "-" or
// "−"), digits with at most one decimal separator ("." or ","), at least one
// digit; blanks around it are ignored. Nothing for any other text, an empty
// one included.
std::optional<double> ParseNavNumber(std::string_view text);
// A time in minutes: a number of minutes ("22.5"), or hours and minutes
// "ч:мм" ("1:25" is 85 minutes; the minutes below 60, may have decimals).
std::optional<double> ParseNavMinutes(std::string_view text);

// The value with `decimals` decimals; a value that prints as zero has no sign.
std::string NumberText(double value, int decimals);
// The same with "+" in front of a positive value: "+6.0", "0.0", "-3.5".
std::string SignedText(double value, int decimals);
// A direction of 0 up to 360 with one decimal and the degree sign; one that
// rounds to 360 prints as "0.0°".
std::string DirectionText(double deg);
// A value with `digits` significant digits (at least the whole part, at
// most six decimals): the ruler's conversions.
std::string SignificantText(double value, int digits);
// A time: "22.2 мин"; from an hour on also in hours and minutes,
// "85.3 мин (1 ч 25 мин)".
std::string MinutesText(double minutes);

}  // namespace orvanta
