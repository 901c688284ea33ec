#include "cli/option_table/common_rows.h"

#include "fieldmodels/calendar_date.h"

namespace orvanta::cli::optiontable {
namespace {

// Why --date takes no date from `text`, in its own words.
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

bool ReadModelKind(std::string_view name, const std::string& value, fieldmodels::TModelChoice& model,
                   TUsageError& error) {
    const std::optional<fieldmodels::TModelKind> kind = fieldmodels::ModelKindFromName(value);
    if (!kind || *kind == fieldmodels::TModelKind::File) {
        error = BadValue(name, value);
        return false;
    }
    model.kind = *kind;
    return true;
}

bool ReadModelFile(std::string_view name, const std::string& value, fieldmodels::TModelChoice& model,
                   TUsageError& error) {
    if (value.empty()) {
        error = BadValue(name, value);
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

bool CheckModelDate(const std::set<std::string>& given, const fieldmodels::TModelChoice& model, TUsageError& error) {
    if (given.contains(std::string(kDateOption)) && !model.IsDated()) {
        error = {"--date — только с моделью igrf14, wmm2025 или --model-file",
                 "--date needs --model igrf14, wmm2025 or --model-file"};
        return false;
    }
    return true;
}

bool ReadEllipsoid(std::string_view name, const std::string& value, TEllipsoidChoice& ellipsoid, TUsageError& error) {
    if (value == "wgs84") {
        ellipsoid = TEllipsoidChoice::Wgs84;
    } else if (value == "sk42") {
        ellipsoid = TEllipsoidChoice::Krasovsky;
    } else {
        error = BadValue(name, value);
        return false;
    }
    return true;
}

}  // namespace orvanta::cli::optiontable
