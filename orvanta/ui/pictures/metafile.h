#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <vector>

#include "ui/pictures/metafile_records.h"

class QPainter;
class QRectF;

namespace orvanta {

// A task picture: a placeable Windows metafile, read by
// ReadPlaceableMetafile (damage leaves it empty) and drawn by
// PlayMetafileRecords. Unknown records are kept and skipped when played.
class TMetafile {
public:
    // Parses a placeable metafile; on damage the metafile is empty and the
    // answer is false.
    bool LoadFromData(const QByteArray& bytes);
    // LoadFromData on the contents of a file or a Qt resource (":/...").
    bool LoadFromFile(const QString& path);
    void Clear();

    // True when nothing was loaded or the file held no records.
    bool Empty() const { return records_.empty(); }
    // Bounding box of the drawing in metafile units.
    QRect Frame() const { return frame_; }
    // Frame width and height in metafile units.
    int Width() const { return frame_.width(); }
    int Height() const { return frame_.height(); }
    // Metafile units per inch (0 when empty).
    int UnitsPerInch() const { return unitsPerInch_; }
    // Size in device pixels at the given screen resolution (dots per inch):
    // frame / units per inch * dots per inch, rounded. Empty when empty.
    QSize NaturalSize(double dotsPerInch) const;
    const std::vector<TMetaRecord>& Records() const { return records_; }

    // Plays the records with the frame mapped onto target (device pixels of
    // the painter). The background is left as it is (transparent drawing).
    void Play(QPainter& painter, const QRectF& target) const;
    // Size of the image Render makes: the natural size, or empty when
    // the picture is empty or too large to render.
    QSize RenderSize(double dotsPerInch) const;
    // The picture at its natural size on a transparent image.
    QImage Render(double dotsPerInch) const;
    // Every text the picture draws, in drawing order (decoded to Unicode).
    QStringList Texts() const;

private:
    QRect frame_;
    int unitsPerInch_ = 0;
    std::vector<TMetaRecord> records_;
};

}  // namespace orvanta
