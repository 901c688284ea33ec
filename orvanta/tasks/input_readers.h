#pragma once

#include <string>

#include "tasks/window_ops.h"

// The readers of the distance, height and angle fields. Each one validates
// its field, shows its own message on a bad entry, records a good entry in
// the field's history and echoes it into the results log (when the window reads the log).
namespace orvanta {

// The number syntax of distance fields: digits with at most one point, an
// empty part counting as 0 ("12." is 12, ".5" is 0.5, "" and "." are 0).
// False for any other character (sign, comma, blank, exponent).
bool ParsePlainNumber(const std::string& text, double& value);

// Reads DistEdt (which 0) or DistEdt1 (which 1) as ReadDistance does, but
// hands back the message of a refused entry instead of showing it (empty
// when the entry was taken). The calculation run shows it as its stop.
std::string TakeDistance(TWindowOps& window, int which, double& metres);
// Reads AzEdt (which 0) or AzEdt1 (which 1) as ReadAngle does, handing back
// the message of a refused entry (empty when the entry was taken).
std::string TakeAngle(TWindowOps& window, int which, double& degrees);

// Reads DistEdt (which 0) or DistEdt1 (which 1) with its unit combo.
// True: `metres` holds the entry converted to metres (greater than 0).
// False: the message has been shown; nothing logged, no history entry.
bool ReadDistance(TWindowOps& window, int which, double& metres);

// Reads AzEdt (which 0) or AzEdt1 (which 1). True: `degrees` holds the
// entry as typed (magnetic or true by its combo). False: the message has
// been shown; nothing logged, no history entry.
bool ReadAngle(TWindowOps& window, int which, double& degrees);

}  // namespace orvanta
