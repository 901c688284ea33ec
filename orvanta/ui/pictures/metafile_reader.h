#pragma once

#include <QByteArray>
#include <QRect>
#include <QtGlobal>

#include <optional>
#include <vector>

#include "ui/pictures/metafile_records.h"

namespace orvanta {

// Largest metafile accepted (bytes); the task pictures are a few kilobytes.
inline constexpr qsizetype kMaxMetafileBytes = 16 * 1024 * 1024;

// What a placeable metafile holds: the frame of the drawing in metafile
// units, the units per inch, and the records up to the end record.
struct TMetafileContents {
    QRect frame;
    int unitsPerInch = 0;
    std::vector<TMetaRecord> records;
};

// Reads a placeable Windows metafile (magic 9AC6CDD7, a 22-byte header with
// the frame and the units per inch, then a Windows metafile). Every read is
// checked against the data: a wrong magic or checksum, an empty frame, a
// truncated file, a record running past the end, a missing end record or no
// drawing record at all gives nothing.
std::optional<TMetafileContents> ReadPlaceableMetafile(const QByteArray& bytes);

}  // namespace orvanta
