#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "values/angle.h"
#include "values/geo_point.h"

// Invariant checks shared by the fuzz targets; a broken invariant
// aborts, which libFuzzer reports with the input that caused it.
namespace orvanta::fuzz {

inline void Require(bool holds, const char* what, const std::string& text) {
    if (holds) return;
    std::fprintf(stderr, "broken invariant: %s, text \"%s\"\n", what, text.c_str());
    std::abort();
}

// A printed text is one of ours: no "nan" or "inf" and no NUL byte.
inline void RequireCleanText(const std::string& printed, const std::string& input) {
    Require(printed.find("nan") == std::string::npos && printed.find("inf") == std::string::npos,
            "printed text names no NaN or infinity", input);
    Require(printed.find('\0') == std::string::npos, "printed text holds no NUL", input);
}

// Fields of a parsed coordinate lie in their ranges.
inline void RequireParsedRanges(const CGeoPnt& point, int degreeLimit, const std::string& text) {
    Require(point.Deg >= 0 && point.Deg <= degreeLimit, "degrees in range", text);
    Require(point.Min >= 0 && point.Min <= 59, "minutes 0..59", text);
    Require(point.Sec >= 0.0f && point.Sec < 60.0f, "seconds 0 <= s < 60", text);
    Require(point.Deg < degreeLimit || (point.Min == 0 && point.Sec == 0.0f), "nothing beyond the limit", text);
}

// Every display format prints the point, and the text parses back to the
// same printed text.
template <typename Point>
void RequirePrintsBack(const Point& point, const std::string& text) {
    for (int format = 0; format <= 3; ++format) {
        for (int decimals = 0; decimals <= 2; ++decimals) {
            for (int flags = 0; flags < 4; ++flags) {
                TCoordFormat f;
                f.Format = format;
                f.Decimals = decimals;
                f.Latin = flags & 1;
                f.LetterFirst = flags & 2;
                const std::string printed = point.FormatText(f, true);
                RequireCleanText(printed, text);
                Point back;
                Require(back.Parse(printed) == TParseResult::Valid, "printed text parses back",
                        text + " -> " + printed);
                Require(back.FormatText(f, true) == printed, "parsed text prints the same", text + " -> " + printed);
            }
        }
    }
}

// The first eight bytes as a double (any bit pattern, NaN and infinities
// included) given to the value setters and printers.
template <typename Point>
void CheckArbitraryValue(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) return;
    double value = 0.0;
    std::memcpy(&value, data, sizeof value);
    const std::string label = "bits of " + std::to_string(value);
    Point point;
    point.SetArcSeconds(value);
    if (!std::isnan(point.Sec)) {
        Require(point.Min >= 0 && point.Min <= 59 && point.Sec >= 0.0f && point.Sec < 60.0f,
                "SetArcSeconds keeps minutes and seconds below 60", label);
        Require(point.Deg >= 0, "SetArcSeconds keeps degrees positive", label);
    }
    for (int format = -1; format <= 4; ++format) {
        TCoordFormat f;
        f.Format = format;
        RequireCleanText(point.FormatText(f, true), label);
    }
    for (int kind = 0; kind <= 3; ++kind) RequireCleanText(FormatAngle(value, AnglePrintOf(kind)), label);
}

}  // namespace orvanta::fuzz
