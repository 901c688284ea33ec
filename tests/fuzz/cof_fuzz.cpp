// Fuzz target of the COF model reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fieldmodels/cof_reader.h"
#include "model_fuzz_checks.h"

using namespace orvanta::fieldmodels;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::CheckReading(ReadCofModel(text, "fuzz.cof"), "fuzz.cof");
    return 0;
}
