#include "cli/navigator/nav_commands.h"

#include <array>

namespace orvanta::cli {
namespace {

const std::array<const TNavCommand*, 5> kNavCommands{&kWindCommand, &kAirspeedCommand, &kAltitudeCommand, &kFuelCommand,
                                                     &kConvertCommand};

}  // namespace

const TNavCommand* FindNavCommand(std::string_view name) {
    for (const TNavCommand* command : kNavCommands) {
        if (command->name == name) return command;
    }
    return nullptr;
}

std::span<const TNavCommand* const> NavCommands() { return kNavCommands; }

}  // namespace orvanta::cli
