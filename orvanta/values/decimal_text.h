#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace orvanta {

// Digits with at most one decimal point or comma and at least one digit, as
// a value; nothing for any other text (signs and blanks included). Read
// without the process locale, which may want a comma.
inline std::optional<double> UnsignedDecimal(std::string_view text) {
    std::string plain;
    int digits = 0;
    bool separator = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            plain += c;
            ++digits;
        } else if ((c == '.' || c == ',') && !separator) {
            plain += '.';
            separator = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    if (plain.front() == '.') plain.insert(0, "0");
    double value = 0.0;
    const auto read = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (read.ec != std::errc()) return std::nullopt;
    return value;
}

}  // namespace orvanta
