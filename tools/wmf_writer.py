"""Writer of placeable Windows metafiles (standard library only).

A placeable metafile is a 22-byte header (magic 9AC6CDD7, the bounding box in
metafile units, the units per inch and an XOR checksum) followed by a
Windows metafile: an 18-byte header and records of 16-bit words.

`Metafile` offers the drawing calls the task pictures need. Coordinates are
metafile units, x to the right and y downwards, the frame from (0, 0) to
(width, height). Pens, brushes and fonts are GDI objects: each new one is
created, selected and the one it replaces is deleted, so that the object
table stays small and no selected object is ever deleted.
"""

import math
import struct

# Record functions (GDI numbers).
META_EOF = 0x0000
META_SETBKMODE = 0x0102
META_SETMAPMODE = 0x0103
META_SETPOLYFILLMODE = 0x0106
META_SETTEXTALIGN = 0x012E
META_SETBKCOLOR = 0x0201
META_SETTEXTCOLOR = 0x0209
META_SETWINDOWORG = 0x020B
META_SETWINDOWEXT = 0x020C
META_LINETO = 0x0213
META_MOVETO = 0x0214
META_POLYGON = 0x0324
META_POLYLINE = 0x0325
META_ELLIPSE = 0x0418
META_RECTANGLE = 0x041B
META_TEXTOUT = 0x0521
META_ARC = 0x0817
META_SELECTOBJECT = 0x012D
META_DELETEOBJECT = 0x01F0
META_CREATEPENINDIRECT = 0x02FA
META_CREATEFONTINDIRECT = 0x02FB
META_CREATEBRUSHINDIRECT = 0x02FC

MM_ANISOTROPIC = 8
TRANSPARENT = 1
ALTERNATE = 1

PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_NULL = 0, 1, 2, 3, 5
BS_SOLID, BS_NULL = 0, 1

# Text alignment flags.
TA_LEFT, TA_RIGHT, TA_CENTER = 0, 2, 6
TA_TOP, TA_BOTTOM, TA_BASELINE = 0, 8, 24

RUSSIAN_CHARSET = 204
FW_NORMAL, FW_BOLD = 400, 700

PLACEABLE_MAGIC = 0x9AC6CDD7


def colorref(rgb):
    r, g, b = rgb
    return r | (g << 8) | (b << 16)


def int16(value):
    """A coordinate as a signed 16-bit word, rounded."""
    v = int(round(value))
    if not -32768 <= v <= 32767:
        raise ValueError(f"coordinate {value} does not fit 16 bits")
    return v


class Metafile:
    def __init__(self, width, height, units_per_inch):
        self.width = width
        self.height = height
        self.units_per_inch = units_per_inch
        self.records = []
        self.slots = []          # True where an object lives
        self.selected = {}       # kind -> slot of the selected object
        self._record(META_SETMAPMODE, "<H", MM_ANISOTROPIC)
        self._record(META_SETWINDOWORG, "<hh", 0, 0)
        self._record(META_SETWINDOWEXT, "<hh", height, width)
        self._record(META_SETBKMODE, "<H", TRANSPARENT)
        self._record(META_SETPOLYFILLMODE, "<H", ALTERNATE)

    # -- units ------------------------------------------------------------
    def px(self, pixels):
        """Metafile units of `pixels` screen pixels at 96 dots per inch."""
        return pixels * self.units_per_inch / 96.0

    # -- records ----------------------------------------------------------
    def _record(self, function, fmt, *values, tail=b""):
        params = struct.pack(fmt, *values) + tail
        if len(params) % 2:
            params += b"\0"
        size_words = 3 + len(params) // 2
        self.records.append(struct.pack("<IH", size_words, function) + params)

    def _create(self, kind, function, fmt, *values, tail=b""):
        """Creates an object, selects it and deletes the one it replaces."""
        self._record(function, fmt, *values, tail=tail)
        slot = self.slots.index(False) if False in self.slots else len(self.slots)
        if slot == len(self.slots):
            self.slots.append(True)
        else:
            self.slots[slot] = True
        self._record(META_SELECTOBJECT, "<H", slot)
        old = self.selected.get(kind)
        if old is not None:
            self._record(META_DELETEOBJECT, "<H", old)
            self.slots[old] = False
        self.selected[kind] = slot

    def pen(self, rgb=(0, 0, 0), width_px=1.0, style=PS_SOLID):
        width = int16(self.px(width_px)) if style == PS_SOLID else 0
        self._create("pen", META_CREATEPENINDIRECT, "<HhhI",
                     style, width, 0, colorref(rgb))

    def no_pen(self):
        self._create("pen", META_CREATEPENINDIRECT, "<HhhI", PS_NULL, 0, 0, 0)

    def brush(self, rgb=(0, 0, 0)):
        self._create("brush", META_CREATEBRUSHINDIRECT, "<HIH",
                     BS_SOLID, colorref(rgb), 0)

    def no_brush(self):
        self._create("brush", META_CREATEBRUSHINDIRECT, "<HIH", BS_NULL, 0, 0)

    def font(self, size_px, bold=False, italic=False, face="Arial",
             escapement_deg=0):
        """Arial (or `face`) with a character height of `size_px` pixels."""
        name = face.encode("cp1252")[:31].ljust(32, b"\0")
        escapement = int(round(escapement_deg * 10))
        self._create("font", META_CREATEFONTINDIRECT, "<hhhhhBBBBBBBB",
                     -int16(self.px(size_px)), 0, escapement, escapement,
                     FW_BOLD if bold else FW_NORMAL, 1 if italic else 0, 0, 0,
                     RUSSIAN_CHARSET, 0, 0, 2, 0x22, tail=name)

    def text_color(self, rgb):
        self._record(META_SETTEXTCOLOR, "<I", colorref(rgb))

    def text_align(self, align):
        self._record(META_SETTEXTALIGN, "<H", align)

    # -- drawing ----------------------------------------------------------
    def move_to(self, x, y):
        self._record(META_MOVETO, "<hh", int16(y), int16(x))

    def line_to(self, x, y):
        self._record(META_LINETO, "<hh", int16(y), int16(x))

    def polyline(self, points):
        self._points(META_POLYLINE, points)

    def polygon(self, points):
        self._points(META_POLYGON, points)

    def _points(self, function, points):
        values = [len(points)]
        for x, y in points:
            values += [int16(x), int16(y)]
        self._record(function, "<h" + "hh" * len(points), *values)

    def rectangle(self, left, top, right, bottom):
        self._record(META_RECTANGLE, "<hhhh", int16(bottom), int16(right),
                     int16(top), int16(left))

    def ellipse(self, left, top, right, bottom):
        self._record(META_ELLIPSE, "<hhhh", int16(bottom), int16(right),
                     int16(top), int16(left))

    def arc(self, left, top, right, bottom, start, end):
        """Counter-clockwise (as seen on the screen) from the radial through
        `start` to the radial through `end`."""
        self._record(META_ARC, "<hhhhhhhh", int16(end[1]), int16(end[0]),
                     int16(start[1]), int16(start[0]), int16(bottom),
                     int16(right), int16(top), int16(left))

    def text_out(self, x, y, text):
        data = text.encode("cp1251")
        self._record(META_TEXTOUT, "<h", len(data),
                     tail=data + (b"\0" if len(data) % 2 else b"")
                     + struct.pack("<hh", int16(y), int16(x)))

    # -- output -----------------------------------------------------------
    def to_bytes(self):
        records = self.records + [struct.pack("<IH", 3, META_EOF)]
        body = b"".join(records)
        max_record = max(len(r) // 2 for r in records)
        header = struct.pack("<HHHIHIH", 1, 9, 0x0300,
                             (18 + len(body)) // 2, max(1, len(self.slots)),
                             max_record, 0)
        placeable = struct.pack("<IHhhhhHI", PLACEABLE_MAGIC, 0, 0, 0,
                                self.width, self.height,
                                self.units_per_inch, 0)
        checksum = 0
        for (word,) in struct.iter_unpack("<H", placeable):
            checksum ^= word
        return placeable + struct.pack("<H", checksum) + header + body


def azimuth_point(x, y, azimuth_deg, distance):
    """The point `distance` units from (x, y) at a compass azimuth (degrees
    clockwise from the top of the picture)."""
    a = math.radians(azimuth_deg)
    return (x + distance * math.sin(a), y - distance * math.cos(a))
