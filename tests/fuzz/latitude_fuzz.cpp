// Fuzz target of the latitude grammar.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_checks.h"

using namespace orvanta;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CPntLat point(kLetterSouth);
    point.Min = 7;
    const int code = static_cast<int>(point.Parse(text));
    if (code == 0) {
        fuzz::Require(point.Letter == kLetterNorth || point.Letter == kLetterSouth, "latitude letter", text);
        fuzz::RequireParsedRanges(point, 90, text);
        fuzz::RequirePrintsBack(point, text);
    } else {
        fuzz::Require(code >= 1 && code <= 5, "latitude codes 1..5", text);
        fuzz::Require(point.Letter == kLetterSouth && point.Deg == 0 && point.Min == 7 && point.Sec == 0.0f,
                      "a rejected text changes nothing", text);
    }
    fuzz::CheckArbitraryValue<CPntLat>(data, size);
    return 0;
}
