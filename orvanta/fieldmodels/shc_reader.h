#pragma once

#include <string_view>

#include "fieldmodels/model_text.h"

namespace orvanta::fieldmodels {

// Reads a model in the SHC layout: comment lines starting with '#'; a
// parameter line "N_min N_max N_times spline_order N_step [first last]";
// the line of the N_times years; then for n = 1 .. N_max and m = 0 .. n a
// row "n m" with the N_times values of g(n, m) and, for m > 0, a row
// "n m" or "n -m" with those of h(n, m). The coefficients change linearly
// between the years (spline order 2, step 1, N_min 1, N_max up to 13).
// The model is named `modelName`; `fileName` only names the file in messages.
TModelReading ReadShcModel(std::string_view text, std::string_view fileName, std::string_view modelName);

}  // namespace orvanta::fieldmodels
