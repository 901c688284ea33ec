#pragma once

#include <optional>
#include <string>

#include "fieldmodels/field_model.h"
#include "fieldmodels/magnetic_elements.h"
#include "fieldmodels/model_choice.h"

// A dated model made ready for one calculation run: the model, the date it
// is evaluated for, and the texts the results log shows of it.
namespace orvanta::fieldmodels {

// Below this horizontal intensity the declination has no meaning (near the
// magnetic poles a compass does not settle), nT.
inline constexpr double kMeaninglessBelow_nT = 2000.0;
// Below this one a compass is sluggish and the declination unreliable, nT.
inline constexpr double kCautionBelow_nT = 6000.0;

class TDatedModel {
public:
    // `fileName`: the name of the file the model was read from, empty for a
    // compiled-in model.
    TDatedModel(TFieldModel model, TCalendarDate date, std::string fileName = {});

    const TFieldModel& Model() const { return model_; }
    const TCalendarDate& Date() const { return date_; }
    double Year() const { return year_; }

    // The elements at a point 5 km above the ellipsoid (arcseconds, north
    // and east positive; semi-axes in metres).
    TMagneticElements ElementsAt(double latArcsec, double lonArcsec, double a_m, double b_m) const;

    // The log's heading line: "* модель IGRF-14 на 15.12.2026"; a model
    // read from a file with the file's name: "* модель WMM-2025 из файла
    // wmm2025.cof на 01.03.2026".
    std::string HeadingText() const;

private:
    TFieldModel model_;
    TCalendarDate date_;
    double year_;
    std::string fileName_;
};

// What preparing the chosen model gives: the dated model, or the message
// that stops the run.
struct TDatedModelPreparation {
    std::optional<TDatedModel> dated;
    std::string error;
};

// The dated model of a choice that is not the built-in 2005 model: the
// compiled-in one or the file read, for the chosen date or `today`. A file
// that cannot be read, or a date outside the model's years, gets a message.
TDatedModelPreparation PrepareDatedModel(const TModelChoice& choice, const TCalendarDate& today);

}  // namespace orvanta::fieldmodels
