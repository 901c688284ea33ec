#pragma once

#include <QRect>
#include <QRectF>
#include <QStringList>

#include <cstdint>
#include <vector>

#include "ui/pictures/metafile_records.h"

class QPainter;

namespace orvanta {

// Plays metafile records onto a painter, with the frame (metafile units)
// mapped onto target (device pixels of the painter). The records the task
// pictures use are drawn; records of other kinds are skipped, and a record
// too short for its kind is skipped too: playing never reads outside a
// record. texts: when given, every text drawn is also appended there.
void PlayMetafileRecords(const std::vector<TMetaRecord>& records, const QRect& frame, QPainter& painter,
                         const QRectF& target, QStringList* texts = nullptr);

// Whether PlayMetafileRecords draws or keeps records of this function.
bool PlaysMetafileRecord(std::uint16_t function);

}  // namespace orvanta
