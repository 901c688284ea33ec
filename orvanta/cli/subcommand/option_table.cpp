#include "cli/subcommand/option_table.h"

#include <charconv>
#include <cmath>

namespace orvanta::cli::subcommand {
namespace {

// Why --date takes no date from `text`, in the words of the numbered tasks.
TUsageError DateError(const std::string& text) {
    using fieldmodels::TDateProblem;
    const std::string years =
        std::to_string(fieldmodels::kFirstDateYear) + "–" + std::to_string(fieldmodels::kLastDateYear);
    switch (fieldmodels::IsoDateProblem(text)) {
        case TDateProblem::YearOutOfRange:
            return {
                "дата «" + text + "»: год " + text.substr(0, 4) + " вне лет " + years + ", которые понимает программа",
                "date '" + text + "': the year " + text.substr(0, 4) + " is outside the years " + years +
                    " the program takes"};
        case TDateProblem::NoSuchDay:
            return {"дата «" + text + "»: такого дня нет", "date '" + text + "': no such day"};
        case TDateProblem::NotIsoForm:
        case TDateProblem::None: break;
    }
    return {"дата «" + text + "» не в виде ГГГГ-ММ-ДД", "date '" + text + "' is not YYYY-MM-DD"};
}

}  // namespace

TUsageError BadValue(std::string_view option, const std::string& value) {
    return {"недопустимое значение «" + value + "» для " + std::string(option),
            "invalid value '" + value + "' for " + std::string(option)};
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

bool ReadModelKind(const std::string& value, fieldmodels::TModelChoice& model, TUsageError& error) {
    const std::optional<fieldmodels::TModelKind> kind = fieldmodels::ModelKindFromName(value);
    if (!kind || *kind == fieldmodels::TModelKind::File) {
        error = BadValue("--model", value);
        return false;
    }
    model.kind = *kind;
    return true;
}

bool ReadModelFile(const std::string& value, fieldmodels::TModelChoice& model, TUsageError& error) {
    if (value.empty()) {
        error = BadValue("--model-file", value);
        return false;
    }
    model.kind = fieldmodels::TModelKind::File;
    model.filePath = value;
    return true;
}

bool ReadModelDate(const std::string& value, fieldmodels::TModelChoice& model, TUsageError& error) {
    model.date = fieldmodels::ParseIsoDate(value);
    if (!model.date) {
        error = DateError(value);
        return false;
    }
    return true;
}

bool CheckModelOptions(const std::set<std::string>& given, const fieldmodels::TModelChoice& model, TUsageError& error) {
    if (given.count("--model") != 0 && given.count("--model-file") != 0) {
        error = {"укажите либо --model, либо --model-file", "give either --model or --model-file"};
        return false;
    }
    if (given.count("--date") != 0 && !model.IsDated()) {
        error = {"--date — только с моделью igrf14, wmm2025 или --model-file",
                 "--date needs --model igrf14, wmm2025 or --model-file"};
        return false;
    }
    return true;
}

bool ReadEllipsoid(const std::string& value, TEllipsoidChoice& ellipsoid, TUsageError& error) {
    if (value == "wgs84") {
        ellipsoid = TEllipsoidChoice::Wgs84;
    } else if (value == "sk42") {
        ellipsoid = TEllipsoidChoice::Krasovsky;
    } else {
        error = BadValue("--ellipsoid", value);
        return false;
    }
    return true;
}

}  // namespace orvanta::cli::subcommand
