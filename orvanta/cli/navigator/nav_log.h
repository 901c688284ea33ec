#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "navigation/exact_units.h"
#include "tasks/nav_log_lines.h"
#include "tasks/results_log.h"

// The log of the navigator's subcommands, in the looks and words of the
// window's navigator dialog: "* Результаты :" heads, lines of labels and
// values ("  УВ 30.0°  УС +6.0°"), numbers printed without the process
// locale.
namespace orvanta::cli {

// The value with `decimals` decimals; a value that prints as zero has no sign.
std::string NavNumberText(double value, int decimals);
// The same with "+" in front of a positive value: "+6.0", "0.0", "-3.5".
std::string NavSignedText(double value, int decimals);
// A direction with one decimal and the degree sign, one that rounds to 360 as "0.0°".
std::string NavDirectionText(double deg);
// "22.2 мин"; from an hour on also in hours and minutes: "85.3 мин (1 ч 25 мин)".
std::string NavMinutesText(double minutes);
// A speed with one decimal and its unit: "235.3 км/ч".
std::string NavSpeedText(double value, navigation::TSpeedUnit unit);
// A length with one decimal and its unit: "87.0 км".
std::string NavLengthText(double value, navigation::TLengthUnit unit);
// The unit's name in the log: "км/ч", "фт".
std::string NavUnitText(navigation::TSpeedUnit unit);
std::string NavUnitText(navigation::TLengthUnit unit);

// Prints the pieces line by line with LF line ends; with ANSI colours on
// the log's navy when asked.
void PrintNavLog(std::ostream& out, const std::vector<TLogEntry>& pieces, bool colours);

}  // namespace orvanta::cli
