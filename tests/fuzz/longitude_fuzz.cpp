// Fuzz target of the longitude grammar.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_checks.h"

using namespace orvanta;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CPntLon point(kLetterWest);
    point.Min = 7;
    const int code = static_cast<int>(point.Parse(text));
    if (code == 0) {
        fuzz::Require(point.Letter == kLetterEast || point.Letter == kLetterWest, "longitude letter", text);
        fuzz::RequireParsedRanges(point, 180, text);
        fuzz::RequirePrintsBack(point, text);
    } else {
        fuzz::Require(code >= 6 && code <= 10, "longitude codes 6..10", text);
        fuzz::Require(point.Letter == kLetterWest && point.Deg == 0 && point.Min == 7 && point.Sec == 0.0f,
                      "a rejected text changes nothing", text);
    }
    fuzz::CheckArbitraryValue<CPntLon>(data, size);
    return 0;
}
