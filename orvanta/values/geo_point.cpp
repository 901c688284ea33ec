#include "values/geo_point.h"

#include <cmath>
#include <limits>

#include "values/coord_grammar.h"
#include "values/coord_text.h"
#include "values/unit_split.h"

namespace orvanta {

namespace {

// Largest magnitude (arcseconds) whose whole degrees fit Deg with room for
// a carry from the seconds.
constexpr double kMaxMagnitudeArcSeconds = 2147483646.0 * 3600.0;

// The number text with the letter before or after it, or "Error" (with
// the letter likewise) when there is no number text.
std::string JoinLetter(const std::optional<std::string>& number, const CGeoPnt& point, const TCoordFormat& format,
                       bool withLetter) {
    const std::string text = number.value_or("Error");
    if (!withLetter) return text;
    const std::string letter = HemisphereLetterText(point.Letter, format.Latin);
    return format.LetterFirst ? letter + text : text + letter;
}

double Magnitude(const CGeoPnt& point) {
    return point.Deg * 3600.0 + point.Min * 60.0 + static_cast<double>(point.Sec);
}

// Stores a parsed text; the letter only when the text carried one.
void Store(CGeoPnt& point, const CoordText& parsed, unsigned char positive, unsigned char negative) {
    if (parsed.hasLetter) point.Letter = parsed.negative ? negative : positive;
    point.Deg = parsed.deg;
    point.Min = parsed.min;
    point.Sec = static_cast<float>(parsed.sec);
}

}  // namespace

// ---- CGeoPnt

CGeoPnt::CGeoPnt(unsigned char letter) : Letter(letter) {}

TParseResult CGeoPnt::Assign(const std::string& text) { return Parse(text); }

void CGeoPnt::Assign(double arcSeconds) { SetArcSeconds(arcSeconds); }

std::string CGeoPnt::FormatText(const TCoordFormat& format, bool withLetter) const {
    return JoinLetter(CoordNumberText(Magnitude(*this), format), *this, format, withLetter);
}

bool CGeoPnt::IsLatitude() const { return false; }

bool CGeoPnt::IsLongitude() const { return false; }

double CGeoPnt::ArcSeconds() const {
    const double magnitude = Magnitude(*this);
    return IsNegative() ? -magnitude : magnitude;
}

double CGeoPnt::Degrees() const {
    const double magnitude = Deg + Min / 60.0 + static_cast<double>(Sec) / 3600.0;
    return IsNegative() ? -magnitude : magnitude;
}

void CGeoPnt::SetArcSeconds(double arcSeconds) {
    Letter = arcSeconds < 0.0 ? NegativeLetter() : PositiveLetter();
    const double magnitude = std::fabs(arcSeconds);
    if (!(magnitude <= kMaxMagnitudeArcSeconds)) {
        // Not a number, infinite or beyond the degree field: kept as "not a
        // number", so ArcSeconds gives NaN and FormatText prints "Error".
        Deg = 0;
        Min = 0;
        Sec = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    const UnitSplit degrees = SplitUnits(magnitude, 3600.0);
    UnitSplit minutes = SplitUnits(degrees.rest, 60.0);
    double wholeDegrees = degrees.whole;
    // Seconds just below 60 may round to 60 in single precision: carry.
    float seconds = static_cast<float>(minutes.rest);
    if (seconds >= 60.0f) {
        seconds = 0.0f;
        minutes.whole += 1.0;
        if (minutes.whole >= 60.0) {
            minutes.whole = 0.0;
            wholeDegrees += 1.0;
        }
    }
    Deg = static_cast<std::int32_t>(wholeDegrees);
    Min = static_cast<std::int32_t>(minutes.whole);
    Sec = seconds;
}

// ---- CPntLat

CPntLat::CPntLat() : CGeoPnt(kLetterNorth) {}

CPntLat::CPntLat(unsigned char letter) : CGeoPnt(letter) {}

CPntLat::CPntLat(double arcSeconds) : CGeoPnt(kLetterNorth) { CPntLat::SetArcSeconds(arcSeconds); }

CPntLat::CPntLat(const std::string& text) : CGeoPnt(kLetterNorth) { CPntLat::Parse(text); }

std::string CPntLat::FormatText(const TCoordFormat& format, bool withLetter) const {
    std::optional<std::string> number = CoordNumberText(Magnitude(*this), format);
    // Latitudes print two degree digits: the first of the three is dropped.
    if (number) number->erase(0, 1);
    return JoinLetter(number, *this, format, withLetter);
}

bool CPntLat::IsLatitude() const { return true; }

TParseResult CPntLat::Parse(const std::string& text) {
    const CoordText parsed = ParseCoordText(text, kLatitudeGrammar);
    if (parsed.code == TParseResult::Valid) Store(*this, parsed, kLetterNorth, kLetterSouth);
    return parsed.code;
}

bool CPntLat::IsNegative() const { return Letter == kLetterSouth; }

unsigned char CPntLat::PositiveLetter() const { return kLetterNorth; }

unsigned char CPntLat::NegativeLetter() const { return kLetterSouth; }

// ---- CPntLon

CPntLon::CPntLon() : CGeoPnt(kLetterEast) {}

CPntLon::CPntLon(unsigned char letter) : CGeoPnt(letter) {}

CPntLon::CPntLon(double arcSeconds) : CGeoPnt(kLetterEast) { CPntLon::SetArcSeconds(arcSeconds); }

CPntLon::CPntLon(const std::string& text) : CGeoPnt(kLetterEast) { CPntLon::Parse(text); }

bool CPntLon::IsLongitude() const { return true; }

TParseResult CPntLon::Parse(const std::string& text) {
    const CoordText parsed = ParseCoordText(text, kLongitudeGrammar);
    if (parsed.code == TParseResult::Valid) Store(*this, parsed, kLetterEast, kLetterWest);
    return parsed.code;
}

bool CPntLon::IsNegative() const { return Letter == kLetterWest; }

unsigned char CPntLon::PositiveLetter() const { return kLetterEast; }

unsigned char CPntLon::NegativeLetter() const { return kLetterWest; }

}  // namespace orvanta
