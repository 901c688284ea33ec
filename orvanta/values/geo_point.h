#pragma once

#include <cstdint>
#include <string>

#include "values/coord_format.h"
#include "values/coord_grammar.h"
#include "values/hemisphere_letters.h"

namespace orvanta {

// One geographic coordinate: a hemisphere letter and a magnitude in whole
// degrees, whole minutes and seconds. The magnitude is never negative; the
// sign lives only in the letter.
class CGeoPnt {
public:
    unsigned char Letter;  // code-page-1251 byte of the hemisphere letter
    std::int32_t Deg = 0;  // whole degrees of the magnitude
    std::int32_t Min = 0;  // whole minutes, 0..59
    float Sec = 0.0f;      // seconds with fraction (single precision), 0 <= Sec < 60

    explicit CGeoPnt(unsigned char letter);
    virtual ~CGeoPnt() = default;

    // Parses the text; Valid when valid and stored, else the failure.
    virtual TParseResult Assign(const std::string& text);
    // Sets the value from signed arcseconds (north/east positive).
    virtual void Assign(double arcSeconds);
    // The magnitude printed in the display format, with the hemisphere letter
    // before or after it when withLetter; "Error" for a damaged format.
    virtual std::string FormatText(const TCoordFormat& format, bool withLetter) const;
    virtual bool IsLatitude() const;
    virtual bool IsLongitude() const;
    // UTF-8 text; Valid (stored), else the failure and nothing changes.
    virtual TParseResult Parse(const std::string& text) = 0;
    virtual bool IsNegative() const = 0;
    // Signed arcseconds, north/east positive.
    virtual double ArcSeconds() const;
    // Signed degrees, north/east positive.
    virtual double Degrees() const;
    // Sets letter by the sign and splits |arcSeconds| into Deg, Min, Sec.
    virtual void SetArcSeconds(double arcSeconds);

protected:
    // The letters SetArcSeconds gives a value by its sign: north or east
    // for zero and above, south or west below.
    virtual unsigned char PositiveLetter() const = 0;
    virtual unsigned char NegativeLetter() const = 0;
};

// A latitude: letters 'с' (north) and 'ю' (south), degrees 0..90.
// Parse results: Valid or one of the Lat... failures (codes 1..5).
class CPntLat : public CGeoPnt {
public:
    CPntLat();  // letter 'с', zero
    explicit CPntLat(unsigned char letter);
    // Default letter, then SetArcSeconds.
    explicit CPntLat(double arcSeconds);
    // Default letter, then Parse; the code is not kept.
    explicit CPntLat(const std::string& text);

    using CGeoPnt::Assign;
    std::string FormatText(const TCoordFormat& format, bool withLetter) const override;
    bool IsLatitude() const override;
    TParseResult Parse(const std::string& text) override;
    bool IsNegative() const override;

protected:
    unsigned char PositiveLetter() const override;
    unsigned char NegativeLetter() const override;
};

// A longitude: letters 'в' (east) and 'з' (west), degrees 0..180.
// Parse results: Valid or one of the Lon... failures (codes 6..10).
class CPntLon : public CGeoPnt {
public:
    CPntLon();  // letter 'в', zero
    explicit CPntLon(unsigned char letter);
    // Default letter, then SetArcSeconds.
    explicit CPntLon(double arcSeconds);
    // Default letter, then Parse; the code is not kept.
    explicit CPntLon(const std::string& text);

    using CGeoPnt::Assign;
    bool IsLongitude() const override;
    TParseResult Parse(const std::string& text) override;
    bool IsNegative() const override;

protected:
    unsigned char PositiveLetter() const override;
    unsigned char NegativeLetter() const override;
};

}  // namespace orvanta
