#pragma once

#include <string_view>

#include "fieldmodels/model_text.h"

namespace orvanta::fieldmodels {

// Reads a model in the COF layout: a head line "epoch name [date]", then one
// row "n m g h dg dh" per term (nT, nT per year), optionally ended by a line
// of nines. The model holds from its epoch for five years and is named as
// its head line names it. `fileName` only names the file in messages.
TModelReading ReadCofModel(std::string_view text, std::string_view fileName);

}  // namespace orvanta::fieldmodels
