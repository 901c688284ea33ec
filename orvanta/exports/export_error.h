#pragma once

#include <string>

namespace orvanta {

// Why an export was refused, said in Russian (the window, the terminal) and
// in English (the terminal, beside the Russian).
struct TExportError {
    std::string russian;
    std::string english;
};

}  // namespace orvanta
