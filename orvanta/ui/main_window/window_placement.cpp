#include "ui/main_window/window_placement.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>

#include <algorithm>

namespace orvanta {

namespace {

// Squared distance (pixels²) between two rectangles; 0 when they touch or
// overlap. 64-bit: a stored rectangle may lie far away.
qint64 DistanceSquared(const QRect& a, const QRect& b) {
    const qint64 dx = std::max<qint64>({0, qint64(b.left()) - a.right(), qint64(a.left()) - b.right()});
    const qint64 dy = std::max<qint64>({0, qint64(b.top()) - a.bottom(), qint64(a.top()) - b.bottom()});
    return dx * dx + dy * dy;
}

// Area (pixels²) of the overlap of two rectangles.
qint64 OverlapArea(const QRect& a, const QRect& b) {
    const QRect overlap = a.intersected(b);
    return overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
}

// The area that takes a window not wholly on the desktop: the one it
// overlaps most, else the nearest.
QRect TakingArea(const QRect& window, const QList<QRect>& areas) {
    return *std::min_element(areas.begin(), areas.end(), [&window](const QRect& a, const QRect& b) {
        const qint64 overlapA = OverlapArea(window, a);
        const qint64 overlapB = OverlapArea(window, b);
        if (overlapA != overlapB) return overlapA > overlapB;
        return DistanceSquared(window, a) < DistanceSquared(window, b);
    });
}

// The start (pixels) of a span of `length` moved the shortest way into the
// span [areaStart, areaStart + areaLength); length <= areaLength.
int MovedInto(int start, int length, int areaStart, int areaLength) {
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

QRect FitIntoDesktop(const QRect& window, const QList<QRect>& availableAreas) {
    QRegion desktop;
    for (const QRect& area : availableAreas) desktop += area;
    if (desktop.isEmpty() || (!window.isEmpty() && QRegion(window).subtracted(desktop).isEmpty())) return window;

    const QRect area = TakingArea(window, availableAreas);
    const int width = std::min(window.width(), area.width());
    const int height = std::min(window.height(), area.height());
    return QRect(MovedInto(window.left(), width, area.left(), area.width()),
                 MovedInto(window.top(), height, area.top(), area.height()), width, height);
}

QList<QRect> AvailableDesktop() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas.append(screen->availableGeometry());
    return areas;
}

}  // namespace orvanta
