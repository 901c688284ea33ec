#pragma once

#include <functional>

#include <QWidget>

namespace orvanta {

// A plain area whose painting, mouse and size events are handled by its
// owner: the selector box, the picture panel and the picture itself.
class TPaintBox : public QWidget {
public:
    explicit TPaintBox(QWidget* parent);

    std::function<void(QPainter&)> OnPaint;
    std::function<void(QMouseEvent&)> OnMouseDown;
    std::function<void(QMouseEvent&)> OnMouseMove;
    std::function<void(QMouseEvent&)> OnMouseUp;
    // A left-button release inside the box.
    std::function<void()> OnClick;
    std::function<void()> OnResize;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace orvanta
