// Fuzz target of the SHC model reader, and of the choice between the two
// layouts that a user's file goes through.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fieldmodels/model_file.h"
#include "fieldmodels/shc_reader.h"
#include "model_fuzz_checks.h"

using namespace orvanta::fieldmodels;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::CheckReading(ReadShcModel(text, "fuzz.shc", "fuzz"), "fuzz.shc");
    fuzz::CheckReading(ReadModelText(text, "fuzz.model"), "fuzz.model");
    return 0;
}
