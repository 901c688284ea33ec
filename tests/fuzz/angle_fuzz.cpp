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
            const std::string printed = FormatAngle(angle.Value, AnglePrintOf(kind));
            fuzz::RequireCleanText(printed, text);
            // A text that does not print as zero reads back to the printed
            // precision: hundredths of a degree, a minute or a second, or for
            // a slope the angle its hundredths of a percent allow (from 90°
            // on, kind 3 prints hundredths of a degree).
            const bool printsZero = printed.find_first_of("123456789") == std::string::npos;
            if (printsZero) continue;
            const double slope = std::tan(magnitude * 0.01745329252);
            const bool slopeText = printed.back() == '%';
            const double tolerances[] = {0.005, 0.005 / 60, 0.005 / 3600,
                                         slopeText ? 0.00005 / (1 + slope * slope) * 57.29577951308 : 0.005};
            CAngle back;
            fuzz::Require(back.Parse(printed), "printed angle parses back", text + " -> " + printed);
            fuzz::Require(std::fabs(back.Value - angle.Value) <= tolerances[kind] + 1e-9,
                          "read back to the printed precision", text + " -> " + printed);
        }
    } else {
        fuzz::Require(angle.Value == 123.25, "a rejected text changes nothing", text);
    }
    fuzz::CheckArbitraryValue<CPntLat>(data, size);
    return 0;
}
