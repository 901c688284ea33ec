/*
 * Load registers the UI resources and cuts the strip from them. LoadFromImage first clears the
 * list, then rejects any strip that is not exactly kImageCount squares wide and one square high.
 * It converts the strip to ARGB32, copies each 16 x 16 square and makes its purple pixels fully
 * transparent. Pixmap and Icon return null values for an index out of range, which is every index
 * after a failed load.
 */
#include "ui/pictures/image_list.h"

#include "ui/pictures/ui_resources.h"

#include <QBitmap>
#include <QImage>

namespace orvanta {

namespace {

// clPurple, the transparent colour of the strip.
constexpr QRgb kTransparentColor = qRgb(128, 0, 128);

}  // namespace

bool TImageList::Load() {
    // The resources are registered before the strip path is read from them.
    InitUiResources();
    return LoadFromImage(QImage(QStringLiteral(":/ZADIMGS.bmp")));
}

bool TImageList::LoadFromImage(const QImage& strip) {
    pixmaps_.clear();
    // The strip must be 19 × 16 = 304 pixels wide and 16 high; otherwise the list stays empty.
    if (strip.width() != kImageSize * kImageCount || strip.height() != kImageSize) return false;
    // ARGB32 makes every scan line a row of QRgb words, which the loop below rewrites in place.
    const QImage argb = strip.convertToFormat(QImage::Format_ARGB32);
    for (int i = 0; i < kImageCount; ++i) {
        QImage icon = argb.copy(i * kImageSize, 0, kImageSize, kImageSize);
        for (int y = 0; y < kImageSize; ++y) {
            auto* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
            // Only the RGB bits are compared, so any alpha the pixel has is ignored. Matching
            // pixels become transparent black.
            for (int x = 0; x < kImageSize; ++x)
                if ((line[x] & RGB_MASK) == (kTransparentColor & RGB_MASK)) line[x] = qRgba(0, 0, 0, 0);
        }
        pixmaps_.push_back(QPixmap::fromImage(icon));
    }
    return true;
}

QPixmap TImageList::Pixmap(int index) const {
    if (index < 0 || index >= Count()) return QPixmap();
    return pixmaps_[static_cast<std::size_t>(index)];
}

QIcon TImageList::Icon(int index) const {
    const QPixmap pixmap = Pixmap(index);
    // A null pixmap gives an empty QIcon rather than an icon made from nothing.
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

}  // namespace orvanta
