#pragma once

#include <string>

namespace orvanta::cli {

// A usage error, said in Russian and in English.
struct TUsageError {
    std::string russian;
    std::string english;
};

}  // namespace orvanta::cli
