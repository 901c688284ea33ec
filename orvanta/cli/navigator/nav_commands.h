#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli/navigator/nav_command.h"

// The navigator's subcommands of orvanta-calc, one source file each.
namespace orvanta::cli {

extern const TNavCommand kWindCommand;      // the velocity triangle, direct and inverse
extern const TNavCommand kAirspeedCommand;  // CAS, TAS and Mach with the density altitude
extern const TNavCommand kAltitudeCommand;  // pressure and density altitude, temperature corrections
extern const TNavCommand kFuelCommand;      // fuel for a time or a distance, endurance and range
extern const TNavCommand kConvertCommand;   // the ruler's unit conversions

// The subcommand of that name; none for a task number or an option.
const TNavCommand* FindNavCommand(std::string_view name);

// The section of orvanta-calc's --help that lists them, after the lines of
// the other subcommands (`otherEntries`, each line ending in a newline).
std::string NavCommandsHelp(std::string_view otherEntries = {});

// All of them, in the order the help lists them.
std::span<const TNavCommand* const> NavCommands();

}  // namespace orvanta::cli
