#pragma once

#include <string>

#include "tasks/run_inputs.h"
#include "tasks/run_output.h"
#include "tasks/window_effects.h"

// The readers of the distance, height and angle entries. Each one validates
// its entry and hands back the message of a refused one; a good entry goes
// into the field's history and is echoed into the results log (when the
// output reads the log).
namespace orvanta {

// The number syntax of distance fields: digits with at most one point, an
// empty part counting as 0 ("12." is 12, ".5" is 0.5, "" and "." are 0).
// False for any other character (sign, comma, blank, exponent).
bool ParsePlainNumber(const std::string& text, double& value);

// Reads the distance (which 0) or the second distance (which 1) with its
// unit. Empty: `metres` holds the entry converted to metres (greater than
// 0), echoed, recorded and in the history. Otherwise the message of the
// refused entry: nothing logged, no history entry. The calculation run
// shows it as its stop.
std::string TakeDistance(const TRunInputs& inputs, TRunOutput& output, TWindowEffects& window, int which,
                         double& metres);
// Reads the angle of row A (which 0) or row a (which 1). Empty: `degrees`
// holds the entry as typed (magnetic or true by its direction), echoed,
// recorded and in the history. Otherwise the message of the refused entry.
std::string TakeAngle(const TRunInputs& inputs, TRunOutput& output, TWindowEffects& window, int which, double& degrees);

}  // namespace orvanta
