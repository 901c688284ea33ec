// The build without the declination charts (no GDAL): the subcommand says so.
#include <iostream>

#include "cli/isogons/isogons_command.h"

namespace orvanta::cli::isogons {

int RunIsogonsCommand(const std::vector<std::string>&) {
    std::cerr << "orvanta-calc isogons: эта сборка без карт склонения (GDAL)\n"
              << "orvanta-calc isogons: this build has no declination charts (GDAL)\n";
    return 2;
}

}  // namespace orvanta::cli::isogons
