/*
 * Paints a filled triangle pointing up or down, centred in a rectangle. The widget keeps the
 * direction, base width and colour and passes them to PaintArrow on every paint, and other code
 * can call PaintArrow with its own painter.
 */
#include "ui/widgets/arrow_glyph.h"

#include <QPainter>
#include <QPolygon>

namespace orvanta {

TArrowGlyph::TArrowGlyph(TDirection direction, int sizePixels, QWidget* parent)
    : QWidget(parent), direction_(direction), size_(sizePixels), color_(Qt::black) {
    // Clicks and hovers go to the widget underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void TArrowGlyph::SetColor(const QColor& color) {
    color_ = color;
    update();
}

void TArrowGlyph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintArrow(painter, rect(), direction_, size_, color_);
}

void PaintArrow(QPainter& painter, const QRect& rect, TArrowGlyph::TDirection direction, int sizePixels,
                const QColor& color) {
    // For sizePixels 9 and centre (10, 10): half is 4, height is 5 and top is 8. A Down triangle
    // is then (6, 8), (14, 8), (10, 13).
    const int half = sizePixels / 2;
    const int height = (sizePixels + 1) / 2;
    const QPoint centre = rect.center();
    const int top = centre.y() - height / 2;
    QPolygon triangle;
    if (direction == TArrowGlyph::TDirection::Down) {
        triangle << QPoint(centre.x() - half, top) << QPoint(centre.x() + half, top)
                 << QPoint(centre.x(), top + height);
    } else {
        triangle << QPoint(centre.x() - half, top + height) << QPoint(centre.x() + half, top + height)
                 << QPoint(centre.x(), top);
    }
    // Saving and restoring leaves the caller's pen, brush and render hints as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(triangle);
    painter.restore();
}

}  // namespace orvanta
