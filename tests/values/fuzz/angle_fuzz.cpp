// Fuzz target of the angle notations.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_checks.h"

using namespace orvanta;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CAngle angle;
    angle.Value = 123.25;
    if (angle.Parse(text)) {
        const double magnitude = std::fabs(angle.Value);
        fuzz::Require(magnitude > 0.0 && magnitude <= 360.0, "0 < |angle| <= 360", text);
        for (int kind = 0; kind <= 3; ++kind) {
            const std::string printed = FormatAngle(angle.Value, kind);
            fuzz::RequireCleanText(printed, text);
            // Degrees-minutes texts read back to the printed hundredths, unless
            // the angle is so small that they print zero, which is no angle.
            const bool printsZero = printed.find_first_of("123456789") == std::string::npos;
            if ((kind == 1 || kind == 2) && !printsZero) {
                CAngle back;
                fuzz::Require(back.Parse(printed), "printed angle parses back", text + " -> " + printed);
                const double tolerance = kind == 1 ? 0.005 / 60 : 0.005 / 3600;
                fuzz::Require(std::fabs(back.Value - angle.Value) <= tolerance + 1e-9, "read back to the precision",
                              text + " -> " + printed);
            }
        }
    } else {
        fuzz::Require(angle.Value == 123.25, "a rejected text changes nothing", text);
    }
    fuzz::CheckArbitraryValue<CPntLat>(data, size);
    return 0;
}
