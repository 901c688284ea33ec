#include "ui/main_window/log_layout.h"

#include <algorithm>
#include <limits>

#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace orvanta {

namespace {

// Where a line of `text` from `start` may end at the latest, given that
// `fits` characters fit: after the last run of ordinary spaces within them
// (or at the end of the text). Nothing when there is none.
int LastPieceEnd(const QString& text, int start, int fits) {
    const int limit = start + fits;
    if (limit >= text.size()) return static_cast<int>(text.size());
    for (int end = limit; end > start; --end) {
        if (text[end - 1] == QLatin1Char(' ') && text[end] != QLatin1Char(' ')) return end;
    }
    return -1;
}

}  // namespace

TLogLayout::TLogLayout(QTextDocument* document) : QAbstractTextDocumentLayout(document) {}

qreal TLogLayout::LayOutBlock(const QTextBlock& block, qreal top, qreal lineWidth) const {
    QTextLayout* layout = block.layout();
    QTextOption option = document()->defaultTextOption();
    // Cut anywhere: the line ends are chosen here, not by the text's own
    // break opportunities (which include the point after a slash).
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout->setTextOption(option);
    const QString text = block.text();
    // A wrapped line's continuations are indented by the blanks the line
    // opens with («  шд …» goes on under «шд»), or, when it opens with none,
    // by its first word and the blank after it («шд …» and «* …» go on
    // under what follows them, as the boundary's arc lines stand).
    const auto blank = [&text](qsizetype i) { return text[i] == QLatin1Char(' ') || text[i] == QChar::Nbsp; };
    qsizetype firstPiece = 0;
    while (firstPiece < text.size() && blank(firstPiece)) ++firstPiece;
    if (firstPiece == 0) {
        while (firstPiece < text.size() && !blank(firstPiece)) ++firstPiece;
        if (firstPiece < text.size()) ++firstPiece;
    }
    qreal indent = 0;
    qreal height = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        const qreal width = std::max(lineWidth - indent, lineWidth / 2);
        line.setLineWidth(width);
        const int end = LastPieceEnd(text, line.textStart(), line.textLength());
        if (end > line.textStart() && end < line.textStart() + line.textLength()) {
            line.setNumColumns(end - line.textStart(), width);
        }
        line.setPosition(QPointF(lineWidth - width, height));
        height += line.height();
        if (line.lineNumber() == 0 && firstPiece < line.textLength()) {
            indent = line.cursorToX(static_cast<int>(firstPiece));
        }
    }
    layout->endLayout();
    layout->setPosition(QPointF(document()->documentMargin(), top));
    return height;
}

void TLogLayout::documentChanged(int from, int /*charsRemoved*/, int /*charsAdded*/) {
    const qreal margin = document()->documentMargin();
    const qreal pageWidth = document()->pageSize().width();
    // Before the box has a width, nothing is wrapped.
    const qreal lineWidth =
        pageWidth > 2 * margin ? pageWidth - 2 * margin : static_cast<qreal>(std::numeric_limits<int>::max() / 2);
    // The paragraphs before the change keep their places.
    QTextBlock block = document()->findBlock(from);
    if (!block.isValid()) block = document()->begin();
    qreal top = margin;
    if (const QTextBlock previous = block.previous(); previous.isValid()) {
        top = blockBoundingRect(previous).bottom();
    } else {
        widestLine_ = 0;
    }
    for (; block.isValid(); block = block.next()) {
        top += LayOutBlock(block, top, lineWidth);
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            widestLine_ = std::max(widestLine_, layout->lineAt(i).x() + layout->lineAt(i).naturalTextWidth());
        }
    }
    height_ = top + margin;
    emit documentSizeChanged(documentSize());
    emit update(QRectF(0, 0, std::numeric_limits<int>::max() / 2, std::numeric_limits<int>::max() / 2));
}

void TLogLayout::draw(QPainter* painter, const PaintContext& context) {
    painter->save();
    painter->setPen(context.palette.color(QPalette::Text));
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QRectF bounds = blockBoundingRect(block);
        if (context.clip.isValid() && bounds.top() > context.clip.bottom()) break;
        if (context.clip.isValid() && bounds.bottom() < context.clip.top()) continue;
        // The selected part of the paragraph.
        QList<QTextLayout::FormatRange> selected;
        for (const Selection& selection : context.selections) {
            const int start = selection.cursor.selectionStart() - block.position();
            const int end = selection.cursor.selectionEnd() - block.position();
            const int length = block.length() - 1;
            if (end <= 0 || start >= length || start >= end) continue;
            QTextLayout::FormatRange range;
            range.start = std::max(start, 0);
            range.length = std::min(end, length) - range.start;
            range.format = selection.format;
            selected.append(range);
        }
        block.layout()->draw(painter, QPointF(), selected, context.clip);
        const int cursor = context.cursorPosition - block.position();
        if (cursor >= 0 && cursor < block.length()) {
            block.layout()->drawCursor(painter, QPointF(), cursor);
        }
    }
    painter->restore();
}

int TLogLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const {
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QRectF bounds = blockBoundingRect(block);
        if (point.y() >= bounds.bottom()) continue;
        if (point.y() < bounds.top()) return accuracy == Qt::FuzzyHit ? block.position() : -1;
        const QTextLayout* layout = block.layout();
        const QPointF inside = point - layout->position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (inside.y() < line.y() + line.height()) {
                if (accuracy == Qt::ExactHit &&
                    (inside.x() < line.x() || inside.x() > line.x() + line.naturalTextWidth()))
                    return -1;
                return block.position() + line.xToCursor(inside.x());
            }
        }
    }
    return accuracy == Qt::FuzzyHit ? document()->characterCount() - 1 : -1;
}

int TLogLayout::pageCount() const { return 1; }

QSizeF TLogLayout::documentSize() const {
    const qreal pageWidth = document()->pageSize().width();
    const qreal width = pageWidth > 0 ? pageWidth : widestLine_ + 2 * document()->documentMargin();
    return QSizeF(width, height_);
}

QRectF TLogLayout::frameBoundingRect(QTextFrame* /*frame*/) const { return QRectF(QPointF(0, 0), documentSize()); }

QRectF TLogLayout::blockBoundingRect(const QTextBlock& block) const {
    if (!block.isValid() || block.layout() == nullptr) return QRectF();
    const QTextLayout* layout = block.layout();
    qreal height = 0;
    for (int i = 0; i < layout->lineCount(); ++i) height += layout->lineAt(i).height();
    const qreal width = document()->pageSize().width() > 0
                            ? document()->pageSize().width() - 2 * document()->documentMargin()
                            : widestLine_;
    return QRectF(layout->position(), QSizeF(width, height));
}

}  // namespace orvanta
