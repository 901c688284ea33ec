#include "values/fixed_text.h"

#include <array>
#include <charconv>

namespace orvanta {

std::string FixedText(double value, int decimals) {
    // Room for the largest double (309 digits), a sign, a point and the decimals.
    std::array<char, 400> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) return {};
    return std::string(buffer.data(), result.ptr);
}

std::string ShortestText(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (result.ec != std::errc()) return {};
    return std::string(buffer.data(), result.ptr);
}

std::string ZeroPadded(std::string text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

double RoundAsPrinted(double value, int decimals) {
    const std::string text = FixedText(value, decimals);
    double rounded = value;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

}  // namespace orvanta
