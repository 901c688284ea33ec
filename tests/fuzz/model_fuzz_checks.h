#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fieldmodels/magnetic_elements.h"
#include "fieldmodels/model_text.h"

// Invariants of a model reader's answer, shared by the two fuzz targets; a
// broken invariant aborts, which libFuzzer reports with the input.
namespace orvanta::fieldmodels::fuzz {

inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken invariant: %s\n", what);
    std::abort();
}

// Either a usable model and no message, or no model and a message that
// names the file.
inline void CheckReading(const TModelReading& reading, const std::string& fileName) {
    if (!reading.model) {
        Require(reading.error.rfind("Файл модели поля «" + fileName + "»", 0) == 0, "message names the file");
        return;
    }
    Require(reading.error.empty(), "a model comes without a message");
    const TFieldModel& model = *reading.model;
    Require(model.degree >= 1 && model.degree <= meridox::field::kMaxDegree, "degree 1 .. 13");
    Require(!model.spans.empty(), "at least one span");
    for (std::size_t k = 0; k < model.spans.size(); ++k) {
        Require(model.spans[k].endYear > model.spans[k].startYear, "spans run forward");
        Require(k == 0 || model.spans[k].startYear == model.spans[k - 1].endYear, "spans meet");
    }
    Require(!model.name.empty(), "the model has a name");
    const double middle = (model.FirstYear() + model.LastYear()) / 2;
    for (const double year : {model.FirstYear(), middle, model.LastYear()}) {
        const auto e = EvaluateModel(model, year, {55.75, 37.62, kEvaluationHeight_km, 6378137.0, 6356752.314245});
        Require(e.has_value(), "the model covers its own years");
        Require(std::isfinite(e->total_nT) && std::isfinite(e->decl_deg) && std::isfinite(e->dip_deg) &&
                    std::isfinite(e->declChange_degPerYear),
                "finite elements");
    }
    Require(!EvaluateModel(model, model.LastYear() + 1.0, {0.0, 0.0, 5.0, 6378137.0, 6356752.314245}),
            "nothing after the last year");
}

}  // namespace orvanta::fieldmodels::fuzz
