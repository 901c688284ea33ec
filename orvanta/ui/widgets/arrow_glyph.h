#pragma once

#include <QWidget>

class QPainter;

namespace orvanta {

// The little triangle the window shows where its design uses the arrow
// glyphs of the "Marlett" symbol font ("6" down, "5" up), painted directly
// so that no symbol font is needed. Transparent to the mouse.
class TArrowGlyph : public QWidget {
public:
    enum class TDirection { Down, Up };

    TArrowGlyph(TDirection direction, int sizePixels, QWidget* parent);

    void SetColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TDirection direction_;
    int size_;  // width of the triangle's base, pixels
    QColor color_;
};

// Paints the triangle of width `sizePixels` centred in `rect`.
void PaintArrow(QPainter& painter, const QRect& rect, TArrowGlyph::TDirection direction, int sizePixels,
                const QColor& color);

}  // namespace orvanta
