#pragma once

#include <cstdint>
#include <string>

namespace orvanta {

// A 24-bit text colour of the results log.
struct TColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const TColor&, const TColor&) = default;
};

// Style bits of a log piece.
enum : int { kStylePlain = 0, kStyleBold = 1, kStyleItalic = 2 };

// One piece of the results log: UTF-8 text (may itself hold "\r\n"),
// its colour and style, and whether a line end follows it.
struct TLogEntry {
    std::string text;
    TColor colour;
    int style = kStylePlain;
    bool lineEnd = false;
    friend bool operator==(const TLogEntry&, const TLogEntry&) = default;
};

// The fixed colours of the log.
inline constexpr TColor kYellow{255, 255, 0};
inline constexpr TColor kSilver{192, 192, 192};
inline constexpr TColor kWhite{255, 255, 255};
inline constexpr TColor kAqua{0, 255, 255};
inline constexpr TColor kRed{255, 0, 0};
// Background of the log box.
inline constexpr TColor kNavy{0, 0, 128};

}  // namespace orvanta
