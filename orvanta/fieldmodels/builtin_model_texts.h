#pragma once

#include <string_view>

// The published model files as compiled-in texts; the definitions are
// generated at configure time from orvanta/fieldmodels/data.
namespace orvanta::fieldmodels {

extern const std::string_view kIgrf14Text;   // igrf14.shc
extern const std::string_view kWmm2025Text;  // wmm2025.cof

}  // namespace orvanta::fieldmodels
