#include "tasks/print_format.h"

#include <locale.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace orvanta {
namespace {

// The "C" locale, made once and never changed. The window's toolkit sets the
// process locale to the user's, which may write "9,5"; the log always reads "9.5".
locale_t ClassicLocale() {
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t{});
    return classic;
}

// One conversion of the few the log uses: %[-][width][.precision](l)f, %s, %d.
struct TConversion {
    bool leftAlign = false;
    int width = 0;
    int precision = 6;
    char kind = 0;  // 'f', 's' or 'd'
};

// Reads the conversion after a '%' at format[at]; false for any other.
bool ReadConversion(const char* format, std::size_t& at, TConversion& conversion) {
    conversion = TConversion{};
    if (format[at] == '-') {
        conversion.leftAlign = true;
        ++at;
    }
    while (format[at] >= '0' && format[at] <= '9' && conversion.width < 100) {
        conversion.width = conversion.width * 10 + (format[at++] - '0');
    }
    if (format[at] == '.') {
        ++at;
        conversion.precision = 0;
        while (format[at] >= '0' && format[at] <= '9' && conversion.precision < 100) {
            conversion.precision = conversion.precision * 10 + (format[at++] - '0');
        }
    }
    if (format[at] == 'l' && format[at + 1] == 'f') ++at;
    const char kind = format[at];
    if (kind != 'f' && kind != 's' && kind != 'd') return false;
    if (kind != 'f' && conversion.precision != 6) return false;
    conversion.kind = kind;
    ++at;
    return true;
}

// Whether every conversion of the format is one of those above.
bool UsesKnownConversions(const char* format) {
    for (std::size_t at = 0; format[at] != '\0';) {
        if (format[at++] != '%') continue;
        if (format[at] == '%') {
            ++at;
            continue;
        }
        TConversion conversion;
        if (!ReadConversion(format, at, conversion)) return false;
    }
    return true;
}

void AppendPadded(std::string& text, const char* piece, std::size_t length, const TConversion& conversion) {
    const std::size_t padding =
        conversion.width > static_cast<int>(length) ? static_cast<std::size_t>(conversion.width) - length : 0;
    if (!conversion.leftAlign) text.append(padding, ' ');
    text.append(piece, length);
    if (conversion.leftAlign) text.append(padding, ' ');
}

// The format printed as printf prints it in the "C" locale, for the
// conversions above: a fixed-point double is the exact decimal value of the
// double rounded to the precision, ties to even, as printf does. False (text
// unfinished) for a double that is not finite.
bool FormatKnown(std::string& text, const char* format, va_list args) {
    std::array<char, 400> buffer{};
    for (std::size_t at = 0; format[at] != '\0';) {
        const char c = format[at++];
        if (c != '%') {
            text += c;
            continue;
        }
        if (format[at] == '%') {
            text += '%';
            ++at;
            continue;
        }
        TConversion conversion;
        ReadConversion(format, at, conversion);
        if (conversion.kind == 's') {
            const char* piece = va_arg(args, const char*);
            AppendPadded(text, piece, std::strlen(piece), conversion);
            continue;
        }
        std::to_chars_result result;
        if (conversion.kind == 'd') {
            result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), va_arg(args, int));
        } else {
            const double value = va_arg(args, double);
            if (!std::isfinite(value)) return false;
            result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                   conversion.precision);
        }
        if (result.ec != std::errc()) return false;
        AppendPadded(text, buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()), conversion);
    }
    return true;
}

}  // namespace

std::string StrPrintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text;
    // The log's own few conversions are printed directly; printf itself for
    // anything else.
    if (UsesKnownConversions(format)) {
        va_list known;
        va_copy(known, args);
        const bool done = FormatKnown(text, format, known);
        va_end(known);
        if (done) {
            va_end(args);
            return text;
        }
        text.clear();
    }
    const locale_t previous = uselocale(ClassicLocale());
    va_list again;
    va_copy(again, args);
    char buffer[256];
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (length > 0 && static_cast<std::size_t>(length) < sizeof buffer) {
        text.assign(buffer, static_cast<std::size_t>(length));
    } else if (length > 0) {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, again);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(again);
    va_end(args);
    uselocale(previous);
    return text;
}

}  // namespace orvanta
