#pragma once

#include <string>
#include <string_view>

namespace orvanta::cli {

// The --help text of orvanta-calc, in Russian and in English, with the
// section of the subcommands after the list of the tasks.
std::string HelpText(std::string_view subcommands);

}  // namespace orvanta::cli
