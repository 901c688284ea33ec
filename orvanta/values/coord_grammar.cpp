#include "values/coord_grammar.h"

#include <string>

#include "values/text_utf8.h"

namespace orvanta {

namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// The value of count decimal digits starting at pos (all known digits).
std::int32_t DigitsValue(std::u32string_view text, std::size_t pos, std::size_t count) {
    std::int32_t value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) value = value * 10 + static_cast<std::int32_t>(text[i] - U'0');
    return value;
}

// Number of consecutive digits starting at pos.
std::size_t DigitRun(std::u32string_view text, std::size_t pos) {
    std::size_t end = pos;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end - pos;
}

// A fraction of at most two digits, as a value and its digit count.
struct Fraction {
    std::int32_t digits = 0;
    std::size_t count = 0;
    // 10 or 100 for one or two digits.
    double Scale() const { return count == 1 ? 10.0 : 100.0; }
};

// Reads "" or "." plus at most two digits that must end the text. pos is
// at the point or at the end. False when anything else follows.
bool ReadOptionalFraction(std::u32string_view text, std::size_t pos, Fraction& fraction) {
    if (pos == text.size()) return true;
    if (text[pos] != U'.') return false;
    const std::size_t count = DigitRun(text, pos + 1);
    if (count > 2 || pos + 1 + count != text.size()) return false;
    fraction = {DigitsValue(text, pos + 1, count), count};
    return true;
}

// Seconds from whole seconds and a fraction of them, exactly as the
// decimal text reads (one correctly rounded division).
double SecondsOf(std::int32_t whole, const Fraction& fraction) {
    if (fraction.count == 0) return whole;
    return (whole * fraction.Scale() + fraction.digits) / fraction.Scale();
}

// Seconds of a fraction of a minute, e.g. .51 -> 30.6.
double SecondsOfMinuteFraction(const Fraction& fraction) {
    if (fraction.count == 0) return 0.0;
    return fraction.digits * 60.0 / fraction.Scale();
}

// The number part (letter removed) in one of the accepted shapes.
bool ReadNumber(std::u32string_view number, std::size_t degreeDigits, CoordText& result) {
    const std::size_t k = DigitRun(number, 0);
    const std::size_t n = degreeDigits;
    Fraction fraction;
    if (k == n) {
        // "DD MM", "DD MM.ff", "DD MM SS", "DD MM SS.ff"
        if (number.size() < n + 3 || number[n] != U' ' || DigitRun(number, n + 1) != 2) return false;
        result.deg = DigitsValue(number, 0, n);
        result.min = DigitsValue(number, n + 1, 2);
        const std::size_t afterMinutes = n + 3;
        if (afterMinutes < number.size() && number[afterMinutes] == U' ') {
            const std::size_t secondsPos = afterMinutes + 1;
            if (DigitRun(number, secondsPos) != 2) return false;
            if (!ReadOptionalFraction(number, secondsPos + 2, fraction)) return false;
            result.sec = SecondsOf(DigitsValue(number, secondsPos, 2), fraction);
            return true;
        }
        if (!ReadOptionalFraction(number, afterMinutes, fraction)) return false;
        result.sec = SecondsOfMinuteFraction(fraction);
        return true;
    }
    if (k == n + 2) {
        // "DDMM", "DDMM.ff"
        if (!ReadOptionalFraction(number, k, fraction)) return false;
        result.deg = DigitsValue(number, 0, n);
        result.min = DigitsValue(number, n, 2);
        result.sec = SecondsOfMinuteFraction(fraction);
        return true;
    }
    if (k >= n + 4 && k <= n + 6 && k == number.size()) {
        // "DDMMSS", "DDMMSSf", "DDMMSSff"
        result.deg = DigitsValue(number, 0, n);
        result.min = DigitsValue(number, n, 2);
        fraction.count = k - (n + 4);
        fraction.digits = DigitsValue(number, n + 4, fraction.count);
        result.sec = SecondsOf(DigitsValue(number, n + 2, 2), fraction);
        return true;
    }
    return false;
}

}  // namespace

CoordText ParseCoordText(std::string_view utf8, const CoordGrammar& grammar) {
    CoordText result;
    const TParseFailures& failures = grammar.failures;
    const CoordText malformed{failures.malformed};
    const std::u32string text = DecodeUtf8(utf8);
    if (text.empty() || text.size() > grammar.maxChars) return malformed;

    // The letter is the first character when that is no digit, else the
    // last one when that is no digit; otherwise there is none.
    std::u32string_view number = text;
    if (!IsDigit(number.front()) || !IsDigit(number.back())) {
        const char32_t letter = IsDigit(number.front()) ? number.back() : number.front();
        if (IsDigit(number.front())) {
            number.remove_suffix(1);
        } else {
            number.remove_prefix(1);
        }
        if (letter == grammar.latinPositive || letter == grammar.cyrillicPositive) {
            result.negative = false;
        } else if (letter == grammar.latinNegative || letter == grammar.cyrillicNegative) {
            result.negative = true;
        } else {
            return malformed;
        }
        result.hasLetter = true;
    }

    if (!ReadNumber(number, grammar.degreeDigits, result)) return malformed;

    if (result.min > 59) return {failures.minutesAbove59};
    if (result.sec >= 60.0) return {failures.seconds60};
    if (result.deg > grammar.degreeLimit) return {failures.degreesAboveLimit};
    if (result.deg == grammar.degreeLimit && (result.min != 0 || result.sec != 0.0)) {
        return {failures.minutesSecondsAtLimit};
    }
    return result;
}

}  // namespace orvanta
