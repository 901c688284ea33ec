#include "ui/widgets/draw_menu_item.h"

#include <algorithm>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QTextLayout>

#include "ui/pictures/image_list.h"
#include "ui/widgets/fonts.h"

namespace orvanta {

namespace {

// Image shown for a checked item that has no image of its own.
constexpr int kCheckMarkImage = 13;
// Left edge of the caption, and the inner margin, pixels.
constexpr int kCaptionLeft = 27;
constexpr int kCaptionMargin = 2;
// Left edge of the image and the checked box around it, pixels.
constexpr int kImageLeft = 5;
constexpr int kBoxLeft = 2;
constexpr int kBoxRight = 24;
constexpr int kBoxSpread = 3;

QColor CaptionColor(bool checked, bool selected) {
    if (checked && selected) {
        return Qt::yellow;
    }
    if (checked) {
        return Qt::blue;
    }
    if (selected) {
        return Qt::white;
    }
    return Qt::black;
}

// How far apart the caption's lines stand, pixels. The substitute fonts are
// taller than the design's bitmap font at the same pixel size; advancing by
// the pixel size + 1 keeps three lines within the 48-pixel selector box.
int LinePitch(const QFont& font) {
    const int height = QFontMetrics(font).height();
    return font.pixelSize() > 0 ? std::min(height, font.pixelSize() + 1) : height;
}

}  // namespace

QFont MenuItemFont() { return SansFont(13); }

QStringList WrapCaption(const QFont& font, const QString& caption, int width, int height) {
    const QFontMetrics metrics(font);
    QTextLayout layout(caption, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);

    // Where each wrapped line starts in the caption.
    QList<int> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        starts.append(line.textStart());
    }
    layout.endLayout();

    const int maxLines = std::max(1, height / std::max(1, LinePitch(font)));
    const int shown = std::min(maxLines, static_cast<int>(starts.size()));
    QStringList lines;
    for (int i = 0; i < shown; ++i) {
        const bool lastShown = i == shown - 1;
        const int end = lastShown ? static_cast<int>(caption.size()) : starts[i + 1];
        const QString piece = caption.mid(starts[i], end - starts[i]).simplified();
        lines.append(metrics.elidedText(piece, Qt::ElideRight, width));
    }
    return lines;
}

void DrawMenuItem(QPainter& painter, const QString& caption, const TImageList& images, int imageIndex, bool checked,
                  bool selected, const QRect& rect) {
    const QPalette colours = QGuiApplication::palette();
    // Edges as the design counts them: right and bottom lie just outside.
    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.left() + rect.width();
    const int bottom = rect.top() + rect.height();

    painter.save();
    const QFont font = MenuItemFont();
    painter.setFont(font);
    painter.fillRect(rect, selected ? colours.color(QPalette::Highlight) : colours.color(QPalette::Button));

    const int textWidth = right - kCaptionMargin - (left + kCaptionLeft);
    const int textRoom = bottom - kCaptionMargin - (top + kCaptionMargin);
    const QStringList lines = WrapCaption(font, caption, textWidth, textRoom);
    const int lineHeight = LinePitch(font);
    const int textHeight = static_cast<int>(lines.size()) * lineHeight;
    const int glyphHeight = QFontMetrics(font).height();
    int y = (top + bottom - textHeight) / 2;
    painter.setPen(CaptionColor(checked, selected));
    for (const QString& line : lines) {
        painter.drawText(QRect(left + kCaptionLeft, y, textWidth, glyphHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line);
        y += lineHeight;
    }

    if (imageIndex == -1 && checked) {
        imageIndex = kCheckMarkImage;
    }
    if (imageIndex >= 0 && imageIndex < images.Count()) {
        const QPixmap image = images.Pixmap(imageIndex);
        const int imageHeight = image.height();
        const int imageTop = (top + bottom - imageHeight) / 2;
        if (checked) {
            const QRect box(QPoint(left + kBoxLeft, imageTop - kBoxSpread),
                            QPoint(left + kBoxRight - 1, imageTop + imageHeight + kBoxSpread - 1));
            painter.fillRect(box, colours.color(QPalette::Button));
            painter.setPen(colours.color(QPalette::Shadow));
            painter.drawLine(box.topLeft(), box.topRight());
            painter.drawLine(box.topLeft(), box.bottomLeft());
            painter.setPen(colours.color(QPalette::Light));
            painter.drawLine(box.bottomLeft(), box.bottomRight());
            painter.drawLine(box.topRight(), box.bottomRight());
        }
        painter.drawPixmap(left + kImageLeft, imageTop, image);
    }
    painter.restore();
}

}  // namespace orvanta
