#pragma once

#include <QAbstractTextDocumentLayout>

class QTextBlock;

namespace orvanta {

// The layout of the results log: its lines one under the other, a line
// too long for the box wrapped after a run of ordinary spaces only, which
// is where one piece of a log line ends and the next begins (the box shows
// the spaces inside a piece as non-breaking ones). So a label stays with
// its value, «изм/год» is never cut at its slash, and an arc's closing
// «прав» stays with its centre. The continuations of a wrapped line are
// indented. Only a piece wider than the box is cut where it must.
class TLogLayout : public QAbstractTextDocumentLayout {
    Q_OBJECT

public:
    explicit TLogLayout(QTextDocument* document);

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override;
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    // Lays a paragraph out from `top` (pixels) and returns its height.
    qreal LayOutBlock(const QTextBlock& block, qreal top, qreal lineWidth) const;

    // Height of all paragraphs with the margins, pixels.
    qreal height_ = 0;
    // Widest line laid out, pixels.
    qreal widestLine_ = 0;
};

}  // namespace orvanta
