#pragma once

#include <cstdint>
#include <vector>

namespace orvanta {

// One record of a Windows metafile: its function number and its parameter
// words (the record's size is the number of words).
struct TMetaRecord {
    std::uint16_t function = 0;
    std::vector<std::uint16_t> params;
};

// Record functions of the Windows metafile format that the player knows.
enum TMetaFunction : std::uint16_t {
    kMetaEof = 0x0000,
    kMetaSaveDc = 0x001E,
    kMetaSetBkMode = 0x0102,
    kMetaSetMapMode = 0x0103,
    kMetaSetPolyFillMode = 0x0106,
    kMetaRestoreDc = 0x0127,
    kMetaSelectObject = 0x012D,
    kMetaSetTextAlign = 0x012E,
    kMetaDeleteObject = 0x01F0,
    kMetaSetBkColor = 0x0201,
    kMetaSetTextColor = 0x0209,
    kMetaSetWindowOrg = 0x020B,
    kMetaSetWindowExt = 0x020C,
    kMetaLineTo = 0x0213,
    kMetaMoveTo = 0x0214,
    kMetaCreatePenIndirect = 0x02FA,
    kMetaCreateFontIndirect = 0x02FB,
    kMetaCreateBrushIndirect = 0x02FC,
    kMetaPolygon = 0x0324,
    kMetaPolyline = 0x0325,
    kMetaEllipse = 0x0418,
    kMetaRectangle = 0x041B,
    kMetaTextOut = 0x0521,
    kMetaPolyPolygon = 0x0538,
    kMetaRoundRect = 0x061C,
    kMetaArc = 0x0817,
    kMetaPie = 0x081A,
    kMetaChord = 0x0830,
    kMetaExtTextOut = 0x0A32,
    // Records that create objects the player does not draw with; they still
    // take a slot of the object table.
    kMetaCreatePalette = 0x00F7,
    kMetaDibCreatePatternBrush = 0x0142,
    kMetaCreatePatternBrush = 0x01F9,
    kMetaCreateRegion = 0x06FF,
};

}  // namespace orvanta
