#include "ui/pictures/metafile.h"

#include "ui/pictures/metafile_player.h"
#include "ui/pictures/metafile_reader.h"

#include <QFile>
#include <QPainter>
#include <QRectF>

#include <cmath>

namespace orvanta {

namespace {

// Largest image Render makes (pixels per side).
constexpr int kMaxRenderPixels = 8192;

}  // namespace

bool TMetafile::LoadFromData(const QByteArray& bytes) {
    Clear();
    std::optional<TMetafileContents> contents = ReadPlaceableMetafile(bytes);
    if (!contents) return false;
    frame_ = contents->frame;
    unitsPerInch_ = contents->unitsPerInch;
    records_ = std::move(contents->records);
    return true;
}

bool TMetafile::LoadFromFile(const QString& path) {
    Clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxMetafileBytes) return false;
    return LoadFromData(file.readAll());
}

void TMetafile::Clear() {
    frame_ = QRect();
    unitsPerInch_ = 0;
    records_.clear();
}

QSize TMetafile::NaturalSize(double dotsPerInch) const {
    if (Empty() || !(dotsPerInch > 0) || !std::isfinite(dotsPerInch)) return QSize();
    const double scale = dotsPerInch / unitsPerInch_;
    return QSize(static_cast<int>(std::lround(frame_.width() * scale)),
                 static_cast<int>(std::lround(frame_.height() * scale)));
}

void TMetafile::Play(QPainter& painter, const QRectF& target) const {
    if (Empty() || !target.isValid()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PlayMetafileRecords(records_, frame_, painter, target);
    painter.restore();
}

QStringList TMetafile::Texts() const {
    QStringList texts;
    if (Empty()) return texts;
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    PlayMetafileRecords(records_, frame_, painter, QRectF(0, 0, 1, 1), &texts);
    return texts;
}

QSize TMetafile::RenderSize(double dotsPerInch) const {
    const QSize size = NaturalSize(dotsPerInch);
    if (size.isEmpty() || size.width() > kMaxRenderPixels || size.height() > kMaxRenderPixels) return QSize();
    return size;
}

QImage TMetafile::Render(double dotsPerInch) const {
    const QSize size = RenderSize(dotsPerInch);
    if (size.isEmpty()) return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const int dotsPerMeter = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&image);
    Play(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

}  // namespace orvanta
