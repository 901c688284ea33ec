#pragma once

#include <string_view>

namespace orvanta::cli {

// The --help text of orvanta-calc, in Russian and in English.
std::string_view HelpText();

}  // namespace orvanta::cli
