#pragma once

#include "cli/cli_options.h"
#include "tasks/run_inputs.h"

namespace orvanta::cli {

// The inputs of a run as the options give them: the task, its settings and
// the entries of --point1, --azimuth and the rest (an entry not given stays
// empty; the task's checks have made sure that every entry it reads is
// given, or comes from each line of a batch).
TRunInputs RunInputsOf(const TCliOptions& options);

}  // namespace orvanta::cli
