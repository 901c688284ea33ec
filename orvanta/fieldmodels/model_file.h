#pragma once

#include <string>
#include <string_view>

#include "fieldmodels/model_text.h"

namespace orvanta::fieldmodels {

// Largest model file read, bytes (a degree-13 model with a hundred years
// takes about 70 kB).
inline constexpr std::size_t kLargestModelFile = 1 << 20;

// The layout of a model text: COF when its first data line names an epoch
// and a model, SHC when it starts with comments or a line of numbers.
enum class TModelLayout { Cof, Shc };
TModelLayout DetectLayout(std::string_view text);

// Reads a model text of either layout. An SHC model is named by
// `fileName` (without its folder) when that is a fit name, else "SHC".
TModelReading ReadModelText(std::string_view text, const std::string& fileName);

// Reads the model file at `path`; a file that cannot be read, is too large
// or is not a model gets a message naming it.
TModelReading ReadModelFile(const std::string& path);

}  // namespace orvanta::fieldmodels
