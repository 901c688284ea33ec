#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The text grammar shared by latitudes and longitudes: an optional
// hemisphere letter before or after a number of degrees, minutes and
// seconds in one of the accepted shapes.
namespace orvanta {

struct CoordGrammar {
    std::size_t degreeDigits;  // 2 for a latitude, 3 for a longitude
    std::size_t maxChars;      // longest accepted text in characters
    std::int32_t degreeLimit;  // 90 or 180
    char32_t latinPositive;    // 'N' or 'E'
    char32_t latinNegative;    // 'S' or 'W'
    char32_t cyrillicPositive; // 'с' or 'в'
    char32_t cyrillicNegative; // 'ю' or 'з'
    int codeBase;              // 0: codes 1..5; 5: codes 6..10
};

inline constexpr CoordGrammar kLatitudeGrammar{2, 12, 90, U'N', U'S', U'с', U'ю', 0};
inline constexpr CoordGrammar kLongitudeGrammar{3, 13, 180, U'E', U'W', U'в', U'з', 5};

// Offsets added to codeBase for each failure.
inline constexpr int kCodeMalformed = 1;
inline constexpr int kCodeDegreesAboveLimit = 2;
inline constexpr int kCodeMinutesSecondsAtLimit = 3;
inline constexpr int kCodeMinutesAbove59 = 4;
inline constexpr int kCodeSeconds60 = 5;

struct CoordText {
    int code = 0;            // 0 valid, else codeBase + one of the offsets above
    bool hasLetter = false;  // the text carried a hemisphere letter
    bool negative = false;   // the letter means south or west
    std::int32_t deg = 0;    // whole degrees
    std::int32_t min = 0;    // whole minutes
    double sec = 0.0;        // seconds with fraction
};

// Reads a UTF-8 coordinate text; code 0 means valid (fields filled).
CoordText ParseCoordText(std::string_view utf8, const CoordGrammar& grammar);

}  // namespace orvanta
