#include "tasks/print_format.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdarg>
#include <cstddef>
#include <cstdlib>
#include <string_view>

// Numbers are turned into text by std::to_chars, which never looks at a
// locale and gives the digits printf gives in the "C" locale (the exact
// decimal value of the double, rounded half to even), on every platform.
namespace orvanta {
namespace {

// One conversion of a format: %[flags][width][.precision][length]kind.
struct TConversion {
    bool leftAlign = false;  // -
    bool plusSign = false;   // +
    bool spaceSign = false;  // space
    bool zeroPad = false;    // 0
    int width = 0;
    int precision = -1;  // -1: none given
    int longs = 0;       // count of 'l'
    char kind = '\0';
};

// Room for the largest double in fixed notation (309 digits) and a
// precision well beyond any the program uses.
constexpr std::size_t kNumberRoom = 512;
constexpr int kMaxPrecision = 150;

// Pads `body` (after its sign, if zero padding) to the conversion's width.
std::string Padded(std::string_view sign, std::string_view body, const TConversion& conversion, bool zeroPadAllowed) {
    const std::size_t length = sign.size() + body.size();
    const std::size_t width = conversion.width > 0 ? static_cast<std::size_t>(conversion.width) : 0;
    const std::size_t fill = width > length ? width - length : 0;
    std::string text;
    if (conversion.leftAlign) {
        text.append(sign).append(body).append(fill, ' ');
    } else if (conversion.zeroPad && zeroPadAllowed) {
        text.append(sign).append(fill, '0').append(body);
    } else {
        text.append(fill, ' ').append(sign).append(body);
    }
    return text;
}

std::string_view SignOf(bool negative, const TConversion& conversion) {
    if (negative) return "-";
    if (conversion.plusSign) return "+";
    if (conversion.spaceSign) return " ";
    return "";
}

std::string FloatText(double value, const TConversion& conversion) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(conversion.kind)));
    const bool upper = conversion.kind != lower;
    int precision = conversion.precision < 0 ? 6 : conversion.precision;
    if (precision > kMaxPrecision) precision = kMaxPrecision;
    if (lower == 'g' && precision == 0) precision = 1;
    const std::chars_format style = lower == 'f'   ? std::chars_format::fixed
                                    : lower == 'e' ? std::chars_format::scientific
                                                   : std::chars_format::general;
    std::array<char, kNumberRoom> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, style, precision);
    std::string_view digits(buffer.data(),
                            result.ec == std::errc() ? static_cast<std::size_t>(result.ptr - buffer.data()) : 0);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    std::string body(digits);
    const bool finite = !body.empty() && std::isdigit(static_cast<unsigned char>(body.front())) != 0;
    if (upper) {
        for (char& c : body) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return Padded(SignOf(negative, conversion), body, conversion, finite);
}

// The digits of an integer's magnitude in base 10 or 16, at least
// `precision` of them (printf's minimum digit count).
std::string MagnitudeDigits(unsigned long long magnitude, int base, bool upper, int precision) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, base);
    std::string digits(buffer.data(), result.ptr);
    if (upper) {
        for (char& c : digits) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (precision == 0 && magnitude == 0) digits.clear();
    if (precision > kMaxPrecision) precision = kMaxPrecision;
    if (precision > 0 && digits.size() < static_cast<std::size_t>(precision)) {
        digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
    }
    return digits;
}

std::string SignedText(long long value, const TConversion& conversion) {
    const bool negative = value < 0;
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const std::string digits = MagnitudeDigits(magnitude, 10, false, conversion.precision);
    return Padded(SignOf(negative, conversion), digits, conversion, conversion.precision < 0);
}

std::string UnsignedText(unsigned long long value, const TConversion& conversion) {
    const int base = conversion.kind == 'u' ? 10 : 16;
    const std::string digits = MagnitudeDigits(value, base, conversion.kind == 'X', conversion.precision);
    return Padded("", digits, conversion, conversion.precision < 0);
}

std::string StringText(const char* text, const TConversion& conversion) {
    std::string_view body = text == nullptr ? std::string_view("(null)") : std::string_view(text);
    if (conversion.precision >= 0 && body.size() > static_cast<std::size_t>(conversion.precision)) {
        body = body.substr(0, static_cast<std::size_t>(conversion.precision));
    }
    return Padded("", body, conversion, false);
}

// Reads a decimal number at `pos` (digits only), or an int argument for '*'.
int ReadCount(std::string_view format, std::size_t& pos, va_list& args) {
    if (pos < format.size() && format[pos] == '*') {
        ++pos;
        return va_arg(args, int);
    }
    int count = 0;
    while (pos < format.size() && std::isdigit(static_cast<unsigned char>(format[pos])) != 0) {
        if (count < 100000) count = count * 10 + (format[pos] - '0');
        ++pos;
    }
    return count;
}

// Reads the conversion after a '%' at `pos`; false when it is not one of
// those StrPrintf knows (its text is then written out as it stands).
bool ReadConversion(std::string_view format, std::size_t& pos, TConversion& conversion, va_list& args) {
    for (; pos < format.size(); ++pos) {
        const char flag = format[pos];
        if (flag == '-')
            conversion.leftAlign = true;
        else if (flag == '+')
            conversion.plusSign = true;
        else if (flag == ' ')
            conversion.spaceSign = true;
        else if (flag == '0')
            conversion.zeroPad = true;
        else
            break;
    }
    conversion.width = ReadCount(format, pos, args);
    if (conversion.width < 0) {
        conversion.leftAlign = true;
        conversion.width = -conversion.width;
    }
    if (pos < format.size() && format[pos] == '.') {
        ++pos;
        conversion.precision = ReadCount(format, pos, args);
        if (conversion.precision < 0) conversion.precision = -1;
    }
    while (pos < format.size() && format[pos] == 'l') {
        ++conversion.longs;
        ++pos;
    }
    if (pos >= format.size()) return false;
    conversion.kind = format[pos++];
    return std::string_view("diuxXcsfFeEgG").find(conversion.kind) != std::string_view::npos && conversion.longs <= 2;
}

std::string ConvertedArgument(const TConversion& conversion, va_list& args) {
    switch (conversion.kind) {
        case 'd':
        case 'i': {
            const long long value = conversion.longs == 0   ? va_arg(args, int)
                                    : conversion.longs == 1 ? va_arg(args, long)
                                                            : va_arg(args, long long);
            return SignedText(value, conversion);
        }
        case 'u':
        case 'x':
        case 'X': {
            const unsigned long long value = conversion.longs == 0   ? va_arg(args, unsigned int)
                                             : conversion.longs == 1 ? va_arg(args, unsigned long)
                                                                     : va_arg(args, unsigned long long);
            return UnsignedText(value, conversion);
        }
        case 'c': return Padded("", std::string(1, static_cast<char>(va_arg(args, int))), conversion, false);
        case 's': return StringText(va_arg(args, const char*), conversion);
        default: return FloatText(va_arg(args, double), conversion);
    }
}

}  // namespace

std::string StrPrintf(const char* format, ...) {
    const std::string_view text(format);
    va_list args;
    va_start(args, format);
    std::string result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t percent = text.find('%', pos);
        result.append(text.substr(pos, percent - pos));
        if (percent == std::string_view::npos) break;
        if (percent + 1 < text.size() && text[percent + 1] == '%') {
            result += '%';
            pos = percent + 2;
            continue;
        }
        std::size_t end = percent + 1;
        TConversion conversion;
        if (ReadConversion(text, end, conversion, args)) {
            result += ConvertedArgument(conversion, args);
        } else {
            result.append(text.substr(percent, end - percent));
        }
        pos = end;
    }
    va_end(args);
    return result;
}

}  // namespace orvanta
