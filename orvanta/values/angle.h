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

// The angle (degrees) printed in a kind: 0 decimal degrees, 1 degrees and
// minutes, 2 degrees, minutes and seconds, 3 slope in percent. UTF-8 text.
std::string FormatAngle(double degrees, int kind);

}  // namespace orvanta
