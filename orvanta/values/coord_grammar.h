#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "values/hemisphere_letters.h"

// The text grammar shared by latitudes and longitudes: an optional
// hemisphere letter before or after a number of degrees, minutes and
// seconds in one of the accepted shapes.
namespace orvanta {

// The result of parsing a coordinate text. The numbers are the program's
// parse result codes: 0 valid, 1..5 a latitude's failures, 6..10 a
// longitude's, in the same order.
enum class TParseResult : int {
    Valid = 0,
    LatMalformed = 1,
    LatDegreesAbove90 = 2,
    LatMinutesSecondsAt90 = 3,
    LatMinutesAbove59 = 4,
    LatSeconds60 = 5,
    LonMalformed = 6,
    LonDegreesAbove180 = 7,
    LonMinutesSecondsAt180 = 8,
    LonMinutesAbove59 = 9,
    LonSeconds60 = 10,
};

// The failures of one kind of coordinate.
struct TParseFailures {
    TParseResult malformed;              // no accepted shape, or a foreign letter
    TParseResult degreesAboveLimit;      // more than 90 or 180 degrees
    TParseResult minutesSecondsAtLimit;  // 90 or 180 degrees with minutes or seconds
    TParseResult minutesAbove59;         // minutes above 59
    TParseResult seconds60;              // seconds 60 or more
};

struct CoordGrammar {
    std::size_t degreeDigits;   // 2 for a latitude, 3 for a longitude
    std::size_t maxChars;       // longest accepted text in characters
    std::int32_t degreeLimit;   // 90 or 180
    char32_t latinPositive;     // 'N' or 'E'
    char32_t latinNegative;     // 'S' or 'W'
    char32_t cyrillicPositive;  // 'с' or 'в'
    char32_t cyrillicNegative;  // 'ю' or 'з'
    TParseFailures failures;    // the result of each failure
};

inline constexpr CoordGrammar kLatitudeGrammar{
    2,
    12,
    90,
    CodePointOf(LettersOf(THemisphere::North).latin),
    CodePointOf(LettersOf(THemisphere::South).latin),
    CodePointOf(LettersOf(THemisphere::North).cyrillic),
    CodePointOf(LettersOf(THemisphere::South).cyrillic),
    {TParseResult::LatMalformed, TParseResult::LatDegreesAbove90, TParseResult::LatMinutesSecondsAt90,
     TParseResult::LatMinutesAbove59, TParseResult::LatSeconds60}};
inline constexpr CoordGrammar kLongitudeGrammar{
    3,
    13,
    180,
    CodePointOf(LettersOf(THemisphere::East).latin),
    CodePointOf(LettersOf(THemisphere::West).latin),
    CodePointOf(LettersOf(THemisphere::East).cyrillic),
    CodePointOf(LettersOf(THemisphere::West).cyrillic),
    {TParseResult::LonMalformed, TParseResult::LonDegreesAbove180, TParseResult::LonMinutesSecondsAt180,
     TParseResult::LonMinutesAbove59, TParseResult::LonSeconds60}};

struct CoordText {
    TParseResult code = TParseResult::Valid;  // Valid, else one of the grammar's failures
    bool hasLetter = false;                   // the text carried a hemisphere letter
    bool negative = false;                    // the letter means south or west
    std::int32_t deg = 0;                     // whole degrees
    std::int32_t min = 0;                     // whole minutes
    double sec = 0.0;                         // seconds with fraction
};

// Reads a UTF-8 coordinate text; code Valid means the fields are filled.
CoordText ParseCoordText(std::string_view utf8, const CoordGrammar& grammar);

}  // namespace orvanta
