#pragma once

#include <QList>
#include <QRect>

namespace orvanta {

// Fits a window's normal rectangle (pixels, frame excluded) into the
// available desktop: the screens' areas without panels and docks.
//
// A rectangle that lies wholly on the available desktop, even across two
// screens, comes back unchanged. Otherwise the screen area it overlaps most
// (the nearest one when it overlaps none) takes it: the rectangle shrinks to
// that area's size where it is larger, then moves the shortest way into it.
// With no screen area at all the rectangle comes back unchanged.
QRect FitIntoDesktop(const QRect& window, const QList<QRect>& availableAreas);

// The available areas of the running application's screens.
QList<QRect> AvailableDesktop();

}  // namespace orvanta
