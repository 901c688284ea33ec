#pragma once

#include "fieldmodels/field_model.h"

// The dated models compiled into the program, read once from the published
// files kept in orvanta/fieldmodels/data.
namespace orvanta::fieldmodels {

// IGRF-14, IAGA Working Group V-MOD: 1900.0 .. 2030.0, linear between the
// five-yearly columns; 2025.0 .. 2030.0 is the predicted yearly change.
const TFieldModel& Igrf14();

// WMM2025, NOAA NCEI and BGS: 2025.0 .. 2030.0, main field at 2025.0 and
// its yearly change.
const TFieldModel& Wmm2025();

}  // namespace orvanta::fieldmodels
