#include "ui/widgets/paint_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvanta {

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {}

void TPaintBox::paintEvent(QPaintEvent*) {
    if (OnPaint) {
        QPainter painter(this);
        OnPaint(painter);
    }
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown) {
        OnMouseDown(*event);
    }
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) {
        OnMouseMove(*event);
    }
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    if (OnMouseUp) {
        OnMouseUp(*event);
    }
    if (OnClick && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        OnClick();
    }
}

void TPaintBox::resizeEvent(QResizeEvent*) {
    if (OnResize) {
        OnResize();
    }
}

}  // namespace orvanta
