#include "fieldmodels/model_text.h"

#include <charconv>
#include <cmath>

namespace orvanta::fieldmodels {
namespace {

// The word without one leading '+', which from_chars does not take; empty
// when a second sign follows it.
std::string_view WithoutPlus(std::string_view word) {
    if (word.empty() || word.front() != '+') return word;
    word.remove_prefix(1);
    if (!word.empty() && (word.front() == '+' || word.front() == '-')) return {};
    return word;
}

}  // namespace

std::vector<TTextLine> SplitLines(std::string_view text) {
    std::vector<TTextLine> lines;
    int number = 1;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back({number++, text.substr(start, end - start)});
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t start = line.find_first_not_of(" \t");
    while (start != std::string_view::npos) {
        std::size_t end = line.find_first_of(" \t", start);
        if (end == std::string_view::npos) end = line.size();
        words.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(" \t", end);
    }
    return words;
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

std::optional<double> ReadNumber(std::string_view word) {
    // Only digits, signs, a point and an exponent: no "nan", "inf" or hex.
    if (word.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;
    word = WithoutPlus(word);
    if (word.empty()) return std::nullopt;
    double value = 0.0;
    const auto [end, code] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (code != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> ReadWholeNumber(std::string_view word) {
    word = WithoutPlus(word);
    int value = 0;
    const auto [end, code] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || code != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

bool IsModelName(std::string_view word) {
    if (word.empty() || word.size() > 32) return false;
    for (const char c : word)
        if (c < 0x21 || c > 0x7e) return false;
    return true;
}

TModelReading ReadingError(std::string_view fileName, int lineNumber, std::string_view what) {
    std::string message = "Файл модели поля «" + std::string(fileName) + "»";
    if (lineNumber > 0) message += ", строка " + std::to_string(lineNumber);
    message += ": " + std::string(what);
    return {std::nullopt, message};
}

}  // namespace orvanta::fieldmodels
