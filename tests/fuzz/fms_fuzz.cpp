// Fuzz target of the FMS route reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "route_fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    orvanta::routes::fuzz::CheckRouteReading(bytes, orvanta::routes::TRouteFormat::Fms);
    return 0;
}
