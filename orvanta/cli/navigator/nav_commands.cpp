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

std::string NavCommandsHelp(std::string_view otherEntries) {
    std::string text = "Подкоманды / subcommands:\n" + std::string(otherEntries);
    for (const TNavCommand* command : kNavCommands) {
        text += "  orvanta-calc " + std::string(command->name) + " [параметры / options]\n      " +
                std::string(command->russian) + "\n      " + std::string(command->english) + "\n";
    }
    return text + "  Справка подкоманды / a subcommand's help: orvanta-calc wind --help\n\n";
}

}  // namespace orvanta::cli
