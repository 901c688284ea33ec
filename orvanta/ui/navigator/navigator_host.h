#pragma once

#include "navigation/nav_result.h"
#include "ui/navigator/nav_pages.h"

namespace orvanta {

// The main window as the navigator's dialog sees it: the results log its
// computations write into, and point 1 of its fields with the field model
// it has chosen.
class TNavigatorHost {
public:
    virtual ~TNavigatorHost() = default;

    // Writes a computation into the results log as a calculation run writes
    // its own: the log emptied, the title above it, the pieces, the results
    // page shown.
    virtual void ShowComputation(const TNavLog& log) = 0;
    // Point 1 of the main window with its ellipsoid and field model, read as
    // the calculation run reads it; the window's own message when it does
    // not read or the model cannot be made ready.
    virtual navigation::TNavResult<TNavPoint1> ReadPoint1() const = 0;
};

}  // namespace orvanta
