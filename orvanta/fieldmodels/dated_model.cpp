#include "fieldmodels/dated_model.h"

#include <charconv>
#include <utility>

#include "fieldmodels/builtin_models.h"
#include "fieldmodels/model_file.h"
#include "files/file_name.h"

namespace orvanta::fieldmodels {
namespace {

// Arcseconds per degree.
constexpr double kArcsecPerDeg = 3600.0;

// "2030.0": one decimal, a point whatever the process locale.
std::string YearText(double year) {
    char text[32];
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, year, std::chars_format::fixed, 1);
    return std::string(text, end.ptr);
}

// The name of a model file for the log: without its folder, each control
// character (which would break the log's line) as '?'.
std::string LogFileName(const std::string& path) {
    std::string name = files::FileNameOfPath(path);
    for (char& c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    return name;
}

}  // namespace

TDatedModel::TDatedModel(TFieldModel model, TCalendarDate date, std::string fileName)
    : model_(std::move(model)), date_(date), year_(DecimalYear(date)), fileName_(std::move(fileName)) {}

TMagneticElements TDatedModel::ElementsAt(double latArcsec, double lonArcsec, double a_m, double b_m) const {
    const TGeodeticPoint point{latArcsec / kArcsecPerDeg, lonArcsec / kArcsecPerDeg, kEvaluationHeight_km, a_m, b_m};
    // The model covers year_: PrepareDatedModel made sure of it.
    return *EvaluateModel(model_, year_, point);
}

std::string TDatedModel::HeadingText() const {
    const std::string source = fileName_.empty() ? std::string() : " из файла " + fileName_;
    return "* модель " + model_.name + source + " на " + LogDateText(date_);
}

TDatedModelPreparation PrepareDatedModel(const TModelChoice& choice, const TCalendarDate& today) {
    TFieldModel model;
    std::string fileName;
    switch (choice.kind) {
        case TModelKind::Igrf14: model = Igrf14(); break;
        case TModelKind::Wmm2025: model = Wmm2025(); break;
        case TModelKind::File: {
            TModelReading reading = ReadModelFile(choice.filePath);
            if (!reading.model) return {std::nullopt, reading.error};
            model = std::move(*reading.model);
            fileName = LogFileName(choice.filePath);
            break;
        }
        case TModelKind::Builtin2005:
            return {std::nullopt, "Модель 2005 года встроена в Meridox и не привязана к дате"};
    }
    const TCalendarDate date = choice.date.value_or(today);
    const double year = DecimalYear(date);
    if (!model.Covers(year))
        return {std::nullopt, "Модель " + model.name + " действует с " + YearText(model.FirstYear()) + " по " +
                                  YearText(model.LastYear()) + " год, дата " + LogDateText(date) + " вне этих лет !"};
    return {TDatedModel(std::move(model), date, std::move(fileName)), {}};
}

}  // namespace orvanta::fieldmodels
