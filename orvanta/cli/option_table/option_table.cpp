#include "cli/option_table/option_table.h"

#include <charconv>
#include <cmath>

namespace orvanta::cli::optiontable {
namespace {

std::string Text(std::string_view view) { return std::string(view); }

// Calls `each` with every piece of `text` between the `separator`s.
template <typename TEach>
void ForEachPiece(std::string_view text, char separator, TEach each) {
    while (true) {
        const std::size_t end = text.find(separator);
        each(text.substr(0, end));
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

}  // namespace

TUsageError UnknownOption(const std::string& word) {
    return {"неизвестный параметр «" + word + "»", "unknown option '" + word + "'"};
}

TUsageError ExtraArgument(const std::string& word) {
    return {"лишний аргумент «" + word + "»", "unexpected argument '" + word + "'"};
}

TUsageError GivenTwice(std::string_view option) {
    return {"параметр " + Text(option) + " указан дважды", Text(option) + " given twice"};
}

TUsageError NeedsValues(std::string_view option, std::size_t count) {
    return {"после " + Text(option) + " нужно значений: " + std::to_string(count),
            Text(option) + " needs " + std::to_string(count) + " value(s)"};
}

TUsageError BadValue(std::string_view option, const std::string& value) {
    return {"недопустимое значение «" + value + "» для " + Text(option),
            "invalid value '" + value + "' for " + Text(option)};
}

TUsageError OnlyWithError(std::string_view option, std::string_view partner) {
    return {Text(option) + " нужен только вместе с " + Text(partner),
            Text(option) + " goes with " + Text(partner) + " only"};
}

TUsageError NeedsError(std::string_view option, std::string_view partner, const TValueWords& partnerWords) {
    const std::string_view english = partnerWords.english.empty() ? partnerWords.russian : partnerWords.english;
    return {"для " + Text(option) + " нужен " + Text(partner) + " " + Text(partnerWords.russian),
            Text(option) + " needs " + Text(partner) + " " + Text(english)};
}

TUsageError EitherError(std::string_view option, std::string_view other) {
    return {"укажите либо " + Text(option) + ", либо " + Text(other),
            "give either " + Text(option) + " or " + Text(other)};
}

TUsageError NotGivenError(std::string_view option) {
    return {"не указан параметр " + Text(option), Text(option) + " is not given"};
}

void AppendOptionHelp(std::string& text, std::string_view name, std::string_view alias, const TValueWords& words,
                      std::string_view help, std::string_view note, const std::optional<std::string_view>& example) {
    text.append("  ").append(name);
    if (!alias.empty()) text.append(", ").append(alias);
    if (!words.russian.empty()) text.append(" ").append(words.russian);
    if (!words.english.empty()) {
        text.append(" /");
        if (words.nameAgain) text.append(" ").append(name);
        text.append(" ").append(words.english);
    }
    text.append("\n").append(help).append(note);
    if (!example) return;
    // A line of examples a line of `example`, each example after the name.
    ForEachPiece(*example, '\n', [&](std::string_view line) {
        text.append("      ");
        bool first = true;
        ForEachPiece(line, '\t', [&](std::string_view values) {
            if (!first) text.append("    ");
            first = false;
            text.append("пример / example: ").append(name);
            if (!values.empty()) text.append(" ").append(values);
        });
        text.append("\n");
    });
}

bool ReadNumber(const std::string& text, double low, double high, double& value) {
    std::string digits = text;
    for (char& c : digits) {
        if (c == ',') c = '.';
    }
    // Only plain decimals: no "inf", "nan" or hexadecimal forms.
    if (digits.empty() || digits.find_first_not_of("+-.0123456789eE") != std::string::npos) return false;
    const char* first = digits.data() + (digits.front() == '+' ? 1 : 0);
    double parsed = 0.0;
    const auto [end, problem] = std::from_chars(first, digits.data() + digits.size(), parsed);
    if (problem != std::errc() || end != digits.data() + digits.size() || !std::isfinite(parsed)) return false;
    if (parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

}  // namespace orvanta::cli::optiontable
