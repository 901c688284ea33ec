#include "fieldmodels/builtin_models.h"

#include <stdexcept>

#include "fieldmodels/builtin_model_texts.h"
#include "fieldmodels/cof_reader.h"
#include "fieldmodels/shc_reader.h"

namespace orvanta::fieldmodels {
namespace {

// The compiled-in texts are checked by the tests; a reading error here is a
// broken build, not an input error.
TFieldModel Checked(TModelReading reading, const char* name) {
    if (!reading.model) throw std::logic_error("compiled-in field model unreadable: " + reading.error);
    reading.model->name = name;
    return std::move(*reading.model);
}

}  // namespace

const TFieldModel& Igrf14() {
    static const TFieldModel model = Checked(ReadShcModel(kIgrf14Text, "igrf14.shc", "IGRF-14"), "IGRF-14");
    return model;
}

const TFieldModel& Wmm2025() {
    static const TFieldModel model = Checked(ReadCofModel(kWmm2025Text, "wmm2025.cof"), "WMM2025");
    return model;
}

}  // namespace orvanta::fieldmodels
