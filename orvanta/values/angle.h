#pragma once

#include <string>

namespace orvanta {

// An azimuth or a glide-slope angle in degrees.
class CAngle {
public:
    double Value = 0.0;  // degrees

    // Reads any of the angle notations (decimal degrees, degrees-minutes-
    // seconds with the degree mark '°' (U+00B0) or '^', slope in percent).
    // UTF-8 text. True: valid and stored; false leaves
    // Value unchanged. Accepted magnitudes: 0 < |value| <= 360.
    bool Parse(const std::string& text);
    // Sets the value from radians.
    void SetRadians(double radians);
    // Sets the value from a slope in percent.
    void SetSlope(double percent);
    // The value in radians.
    double Radians() const;
};

// How an angle is printed; the numbers are the kinds the settings store.
enum class TAnglePrint : int {
    Degrees = 0,                // decimal degrees
    DegreesMinutes = 1,         // degrees and minutes
    DegreesMinutesSeconds = 2,  // degrees, minutes and seconds
    Slope = 3,                  // slope in percent
};

// The print kind of a stored number; an unknown number prints degrees.
TAnglePrint AnglePrintOf(int kind);

// The angle (degrees) printed in a kind. UTF-8 text.
std::string FormatAngle(double degrees, TAnglePrint kind);

}  // namespace orvanta
