#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace orvanta {

class TImageList;

// Font of every owner-drawn item: that of the task selector, "MS Sans Serif" 13 px.
QFont MenuItemFont();

// Draws one owner-drawn item (the selector box, the task menu, the settings
// menu) into `rect`: the face in the highlight colour when selected, the
// caption word-wrapped, cut with "..." when it does not fit and centred
// vertically from x + 27, and the image `imageIndex` of `images` at x + 5,
// in a sunken box when checked. A checked item without image (index -1)
// shows image 13, the red check mark.
void DrawMenuItem(QPainter& painter, const QString& caption, const TImageList& images, int imageIndex, bool checked,
                  bool selected, const QRect& rect);

// The lines of `caption` word-wrapped to `width` pixels, as many as fit in
// `height` pixels; the last one ends in "..." when text was left out.
QStringList WrapCaption(const QFont& font, const QString& caption, int width, int height);

}  // namespace orvanta
