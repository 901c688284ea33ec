#include "values/angle.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "values/angle_constants.h"
#include "values/fixed_text.h"
#include "values/text_utf8.h"
#include "values/unit_split.h"

namespace orvanta {

namespace {

constexpr char32_t kDegreeSign = U'\u00B0';
constexpr const char* kDegreeSignUtf8 = "\u00B0";

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

bool IsDegreeMark(char32_t c) { return c == kDegreeSign || c == U'^'; }

double SlopeToDegrees(double percent) { return std::atan(percent * 0.01) * kDegPerRad; }

// Reads the angle text character by character.
class AngleReader {
public:
    // `text` must outlive the reader.
    explicit AngleReader(std::u32string_view text) : text_(text) {}

    // The signed angle in degrees, or nothing when the text is no angle.
    std::optional<double> Read() {
        if (AtEnd()) return std::nullopt;
        bool negative = false;
        if (!IsDigit(text_[pos_])) {
            if (text_[pos_] != U'-' && text_[pos_] != U'+') return std::nullopt;
            negative = text_[pos_] == U'-';
            ++pos_;
        }
        const std::optional<double> magnitude = ReadMagnitude();
        // Exactly 0 or above 360 is no angle; the sign comes after the test.
        if (!magnitude || !(*magnitude > 0.0 && *magnitude <= 360.0)) return std::nullopt;
        return negative ? -*magnitude : *magnitude;
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    bool IsLast() const { return pos_ + 1 == text_.size(); }

    // Digits from the current position; their count.
    std::size_t SkipDigits() {
        const std::size_t start = pos_;
        while (!AtEnd() && IsDigit(text_[pos_])) ++pos_;
        return pos_ - start;
    }

    // The number written from start to the current position (digits and
    // at most one point); nothing when it does not fit a double.
    std::optional<double> NumberFrom(std::size_t start) const {
        std::string ascii;
        for (std::size_t i = start; i < pos_; ++i) ascii.push_back(static_cast<char>(text_[i]));
        double value = 0.0;
        const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
        if (result.ec != std::errc() || result.ptr != ascii.data() + ascii.size()) return std::nullopt;
        return value;
    }

    // Digits, then an optional point with at least one digit; true and the
    // value when well formed. fraction tells whether a point was read.
    std::optional<double> ReadDecimal(std::size_t& digitCount, bool& fraction) {
        const std::size_t start = pos_;
        digitCount = SkipDigits();
        fraction = false;
        if (digitCount == 0) return std::nullopt;
        if (!AtEnd() && text_[pos_] == U'.') {
            ++pos_;
            if (SkipDigits() == 0) return std::nullopt;
            fraction = true;
        }
        return NumberFrom(start);
    }

    std::optional<double> ReadMagnitude() {
        std::size_t digitCount = 0;
        bool fraction = false;
        const std::optional<double> number = ReadDecimal(digitCount, fraction);
        if (!number) return std::nullopt;
        if (AtEnd()) return number;
        const char32_t next = text_[pos_];
        if (!IsLast()) {
            // Only a whole number may go on with minutes and seconds.
            if (!fraction && IsDegreeMark(next)) {
                ++pos_;
                return ReadMinutesSeconds(*number);
            }
            return std::nullopt;
        }
        if (next == U'%') return SlopeToDegrees(*number);
        if (IsDegreeMark(next)) return number;
        return std::nullopt;
    }

    // After whole degrees and their mark: nothing, minutes, or minutes and seconds.
    std::optional<double> ReadMinutesSeconds(double degrees) {
        if (AtEnd()) return degrees;
        std::size_t digitCount = 0;
        bool fraction = false;
        const std::optional<double> minutes = ReadDecimal(digitCount, fraction);
        if (!minutes || digitCount > 2 || *minutes >= 60.0) return std::nullopt;
        const double withMinutes = degrees + *minutes / 60.0;
        if (AtEnd()) return withMinutes;
        if (text_[pos_] != U'\'') return std::nullopt;
        ++pos_;
        if (AtEnd()) return withMinutes;
        if (fraction) return std::nullopt;  // seconds follow whole minutes only

        const std::optional<double> seconds = ReadDecimal(digitCount, fraction);
        if (!seconds || digitCount > 2 || *seconds >= 60.0) return std::nullopt;
        if (!AtEnd() && !(IsLast() && text_[pos_] == U'"')) return std::nullopt;
        return withMinutes + *seconds / 3600.0;
    }

    std::u32string_view text_;
    std::size_t pos_ = 0;
};

// Drops the trailing zeros of the decimals (and the point when none is
// left), keeping a last mark (', ", %) and the first character.
std::string TrimZeros(std::string text) {
    std::string mark;
    if (!text.empty() && !IsDigit(static_cast<unsigned char>(text.back()))) {
        mark = text.back();
        text.pop_back();
    }
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (text.size() > 1 && text.back() == '.') text.pop_back();
    return text + mark;
}

// Decimal degrees, e.g. "45.5".
std::string DegreesText(double magnitude) { return TrimZeros(FixedText(magnitude, 2)); }

// Degrees and minutes to hundredths of a minute, e.g. "2°51.6'".
std::string DegreesMinutesText(double magnitude) {
    const double minutes = RoundAsPrinted(magnitude * 60.0, 2);
    const UnitSplit degrees = SplitUnits(minutes, 60.0);
    return TrimZeros(FixedText(degrees.whole, 0) + kDegreeSignUtf8 + ZeroPadded(FixedText(degrees.rest, 2), 5) + "'");
}

// Degrees, minutes and seconds to hundredths of a second, e.g. "45°30'15.25"".
std::string DegreesMinutesSecondsText(double magnitude) {
    const double seconds = RoundAsPrinted(magnitude * 3600.0, 2);
    const UnitSplit degrees = SplitUnits(seconds, 3600.0);
    const UnitSplit minutes = SplitUnits(degrees.rest, 60.0);
    return TrimZeros(FixedText(degrees.whole, 0) + kDegreeSignUtf8 + ZeroPadded(FixedText(minutes.whole, 0), 2) + "'" +
                     ZeroPadded(FixedText(minutes.rest, 2), 5) + "\"");
}

// Slope in percent below 90°; at 90° and above (no slope) the decimal
// degrees with the degree mark, which reads back as the same angle.
std::string SlopeText(double magnitude) {
    if (magnitude < 90.0) {
        const double percent = std::tan(magnitude * kAngleRadPerDeg) * 100.0;
        // The short radian constant puts angles a hair below 90° past the pole.
        if (std::isfinite(percent) && percent >= 0.0) return TrimZeros(FixedText(percent, 2) + "%");
    }
    return DegreesText(magnitude) + kDegreeSignUtf8;
}

}  // namespace

bool CAngle::Parse(const std::string& text) {
    const std::u32string decoded = DecodeUtf8(text);
    const std::optional<double> value = AngleReader(decoded).Read();
    if (!value) return false;
    Value = *value;
    return true;
}

void CAngle::SetRadians(double radians) { Value = radians * kDegPerRad; }

void CAngle::SetSlope(double percent) { Value = SlopeToDegrees(percent); }

double CAngle::Radians() const { return Value * kAngleRadPerDeg; }

TAnglePrint AnglePrintOf(int kind) {
    return kind >= 1 && kind <= 3 ? static_cast<TAnglePrint>(kind) : TAnglePrint::Degrees;
}

std::string FormatAngle(double degrees, TAnglePrint kind) {
    // Beyond this the seconds no longer fit a double: no angle to print.
    if (!std::isfinite(degrees * 3600.0)) return "Error";
    const double magnitude = std::fabs(degrees);
    std::string text;
    switch (kind) {
        case TAnglePrint::DegreesMinutes: text = DegreesMinutesText(magnitude); break;
        case TAnglePrint::DegreesMinutesSeconds: text = DegreesMinutesSecondsText(magnitude); break;
        case TAnglePrint::Slope: text = SlopeText(magnitude); break;
        case TAnglePrint::Degrees: text = DegreesText(magnitude); break;
    }
    // One sign in front, and none for a value that prints as zero.
    const bool printsNonZero = text.find_first_of("123456789") != std::string::npos;
    return degrees < 0.0 && printsNonZero ? "-" + text : text;
}

}  // namespace orvanta
