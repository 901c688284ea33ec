#!/usr/bin/env python3
"""Draws the window's icons (standard library only).

Writes
  resources/ZADIMGS.bmp      the image list: 19 icons of 16 x 16 side by side,
                             a 4-bit BMP in the standard 16-colour palette,
                             purple (128, 0, 128) transparent;
  resources/glyphs/*.png     16 x 16 button glyphs (RGBA PNG);
  resources/orvanta.png      the program icon, 64 x 64.

Icons are pixel art: each is 16 text rows of 16 characters, one character
a palette colour (see PALETTE). '.' is purple, the transparent colour of
the strip and a transparent pixel in the PNG glyphs.

Run: python3 tools/make_icons.py  (from anywhere)
     python3 tools/make_icons.py --check  (exit 1 when a file in the tree
     differs from what this script draws)
"""

import math
import os
import struct
import sys
import zlib

# The standard 16-colour palette, in its usual order, with one letter each.
PALETTE = [
    ("k", (0, 0, 0)),        # black
    ("m", (128, 0, 0)),      # maroon
    ("g", (0, 128, 0)),      # green
    ("o", (128, 128, 0)),    # olive
    ("n", (0, 0, 128)),      # navy
    (".", (128, 0, 128)),    # purple: transparent
    ("t", (0, 128, 128)),    # teal
    ("s", (192, 192, 192)),  # silver
    ("d", (128, 128, 128)),  # grey (dark)
    ("r", (255, 0, 0)),      # red
    ("l", (0, 255, 0)),      # lime
    ("y", (255, 255, 0)),    # yellow
    ("b", (0, 0, 255)),      # blue
    ("f", (255, 0, 255)),    # fuchsia
    ("c", (0, 255, 255)),    # aqua
    ("w", (255, 255, 255)),  # white
]
INDEX = {letter: i for i, (letter, _) in enumerate(PALETTE)}
RGB = dict(PALETTE)

# The image list, left to right (index: role).
IMAGE_LIST = [
    ("magnet", [  # 0: task 1, magnetic declination
        "................",
        "..kkkk....kkkk..",
        "..kwsk....kwsk..",
        "..kssk....kssk..",
        "..kkkk....kkkk..",
        "..krrk....krrk..",
        "..krrk....krrk..",
        "..krrk....krrk..",
        "..krrk....krrk..",
        "..krrkk..kkrrk..",
        "..kmrrkkkkrrmk..",
        "...kmrrrrrrmk...",
        "....kmmrrmmk....",
        ".....kkkkkk.....",
        "................",
        "................",
    ]),
    ("dividers", [  # 1: task 2, azimuth and distance
        "......kkkk......",
        "......kddk......",
        "......kssk......",
        ".....kkddkk.....",
        ".....kd..dk.....",
        "....kd....dk....",
        "....kd....dk....",
        "...kd......dk...",
        "...kd......dk...",
        "..kd........dk..",
        "..kd........dk..",
        ".kd..........dk.",
        ".kd..........dk.",
        ".k............k.",
        ".k............k.",
        "................",
    ]),
    ("point_arrow", [  # 2: task 3, point by azimuth and distance
        "................",
        ".........rrrrrr.",
        "..........rrrrr.",
        "...........rrrr.",
        "..........rrrrr.",
        ".........rrr.rr.",
        "........rrr...r.",
        ".......rrr......",
        "......rrr.......",
        ".....rrr........",
        "....rrr.........",
        "...kk...........",
        "..kkkk..........",
        ".kkkkkk.........",
        "kkkkkkkk........",
        "................",
    ]),
    ("points_on_line", [  # 3: task 4, point on the line of two points
        "................",
        ".............k..",
        "............kkk.",
        "...........kkkkk",
        "..........g.....",
        ".........g......",
        "........r.......",
        ".......rrr......",
        "......rrrrr.....",
        ".....g..........",
        "....g...........",
        "..kg............",
        ".kkk............",
        "kkkkk...........",
        "................",
        "................",
    ]),
    ("circle", [  # 4: tasks 5 and 9, ellipsoid
        "................",
        ".....bbbbbb.....",
        "...bbnnnnnnbb...",
        "..bnn......nnb..",
        "..bn........nb..",
        ".bn..........nb.",
        ".bn..........nb.",
        ".bn....kk....nb.",
        ".bn....kk....nb.",
        ".bn..........nb.",
        ".bn..........nb.",
        "..bn........nb..",
        "..bnn......nnb..",
        "...bbnnnnnnbb...",
        ".....bbbbbb.....",
        "................",
    ]),
    ("ruler", [  # 5: distances
        "................",
        "................",
        "................",
        "................",
        "kkkkkkkkkkkkkkkk",
        "kykykykykykykykk",
        "kykykykykykykykk",
        "kykyyykyyykyyykk",
        "kyyyyyyyyyyyyyyk",
        "kyyyyyyyyyyyyyyk",
        "kooooooooooooook",
        "kkkkkkkkkkkkkkkk",
        "................",
        "................",
        "................",
        "................",
    ]),
    ("compass_rose", [  # 6: azimuths
        ".......r........",
        ".......r........",
        "......rrm.......",
        "......rrm.......",
        ".....rrrmm......",
        ".....rrrmm......",
        "....nnrrmbb.....",
        "nnnnnnnkbbbbbbb.",
        "....nnddsbb.....",
        ".....dddss......",
        ".....dddss......",
        "......dds.......",
        "......dds.......",
        ".......d........",
        ".......d........",
        "................",
    ]),
    ("calculator", [  # 7: results
        "..kkkkkkkkkkkk..",
        "..kssssssssssk..",
        "..ksnnnnnnnnsk..",
        "..ksnnnnnccnsk..",
        "..ksnnnnnnnnsk..",
        "..kssssssssssk..",
        "..kswwswwsrrsk..",
        "..kswwswwsrrsk..",
        "..kssssssssssk..",
        "..kswwswwswwsk..",
        "..kswwswwswwsk..",
        "..kssssssssssk..",
        "..kswwswwswwsk..",
        "..kswwswwswwsk..",
        "..kssssssssssk..",
        "..kkkkkkkkkkkk..",
    ]),
    ("notepad", [  # 8: notebook
        "..d.d.d.d.......",
        ".kdkdkdkdkk.....",
        ".kwwwwwwwwk..kk.",
        ".kwnnnnnnwk.kmmk",
        ".kwwwwwwwwkkyymk",
        ".kwnnnnnnwkyyyk.",
        ".kwwwwwwwkyyyk..",
        ".kwnnnnnkyyyk...",
        ".kwwwwwkyyyk....",
        ".kwnnnkyyyk.....",
        ".kwwwkoyyk......",
        ".kwnnkooko......",
        ".kwwwkkkk.......",
        ".kwnnnnnnwk.....",
        ".kwwwwwwwwk.....",
        ".kkkkkkkkkk.....",
    ]),
    ("copy", [  # 9: copy
        "................",
        ".kkkkkkkk.......",
        ".kwwwwwwk.......",
        ".kwnnnnwk.......",
        ".kwwwwwwk.......",
        ".kwnwkkkkkkkkk..",
        ".kwwwkwwwwwwwk..",
        ".kwnnkwnnnnnwk..",
        ".kwwwkwwwwwwwk..",
        ".kwnnkwnnnnnwk..",
        ".kkkkkwwwwwwwk..",
        ".....kwnnnnnwk..",
        ".....kwwwwwwwk..",
        ".....kwnnnnwwk..",
        ".....kkkkkkkkk..",
        "................",
    ]),
    ("paste", [  # 10: paste
        ".....kkkk.......",
        ".kkkkssssk" "kkkk..",
        ".koooksskooook..",
        ".koooooooooook..",
        ".koooooooooook..",
        ".koooookkkkkkkkk",
        ".kooooowwwwwwwwk",
        ".kooooownnnnnnwk",
        ".kooooowwwwwwwwk",
        ".kooooownnnnnnwk",
        ".kooooowwwwwwwwk",
        ".kooooownnnnnnwk",
        ".kooooowwwwwwwwk",
        ".kooooownnnnwwwk",
        ".kkkkkkwwwwwwwwk",
        "......kkkkkkkkkk",
    ]),
    ("globe", [  # 11: coordinates
        "................",
        ".....kkkkkk.....",
        "...kkbbgbbbbkk..",
        "..kbbgggbbbbbbk.",
        "..kbgggggbbggbk.",
        ".kbbbgggbbggggbk",
        ".kbbbbggbbbgggbk",
        ".kbbbbbgbbbbggbk",
        ".kbbbbbggbbbbbbk",
        ".kbbbbgggggbbbbk",
        ".kbbbbbgggggbbbk",
        "..kbbbbggggbbbk.",
        "..kbbbbbgggbbbk.",
        "...kkbbbbgbbkk..",
        ".....kkkkkk.....",
        "................",
    ]),
    ("card_box", [  # 12: history
        "................",
        "................",
        "....kkkkkkkk....",
        "...kwwwwwwwwk...",
        "..kwkkkkkkkkwk..",
        "..kkwwwwwwwwkk..",
        ".kwkkkkkkkkkkwk.",
        ".kkwwnnnnnnwwkk.",
        "kooooooooooooook",
        "koyyyyyyyyyyyyok",
        "koyyyyykkyyyyyok",
        "koyyyyyyyyyyyyok",
        "koyyyyyyyyyyyyok",
        "kooooooooooooook",
        "kkkkkkkkkkkkkkkk",
        "................",
    ]),
    ("check_mark", [  # 13: checked item without an image
        "................",
        "................",
        "................",
        "............rr..",
        "...........rrr..",
        "..........rrr...",
        ".........rrr....",
        "..rr....rrr.....",
        "..rrr..rrr......",
        "...rrrrrr.......",
        "....rrrr........",
        ".....rr.........",
        "................",
        "................",
        "................",
        "................",
    ]),
    ("question_mark", [  # 14: help
        "................",
        ".....nnnnnn.....",
        "....nnbbbbnnn...",
        "...nnbb...bbnn..",
        "...nbb.....bbn..",
        "...nnn.....bbn..",
        "..........bbnn..",
        ".........bbnn...",
        "........bbnn....",
        ".......bbnn.....",
        ".......bbn......",
        ".......nnn......",
        "................",
        ".......bbn......",
        ".......bbn......",
        "................",
    ]),
    ("slope_h", [  # 15: task 6, height on the glide path
        "................",
        "..............g.",
        "............ggg.",
        "..........ggg.n.",
        "........ggg...n.",
        "......ggg.....n.",
        "....ggg.......n.",
        "..ggg.........n.",
        "ggg...........n.",
        "kkkkkkkkkkkkkkkk",
        "................",
        "..n...n.........",
        "..n...n.........",
        "..nnnnn.........",
        "..n...n.........",
        "..n...n.........",
    ]),
    ("slope_two_heights", [  # 16: task 7, point by heights
        "................",
        "..............g.",
        "............ggg.",
        "..........ggg.n.",
        "........ggg...n.",
        "......ggg.....n.",
        "....ggg..n....n.",
        "..ggg....n....n.",
        "ggg......n....n.",
        "kkkkkkkkkkkkkkkk",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
    ]),
    ("slope_angle", [  # 17: task 8, angle of the glide path
        "................",
        "................",
        "..............g.",
        "............ggg.",
        "..........ggg...",
        "........ggg.....",
        "......ggg..r....",
        "....ggg.....r...",
        "..ggg........r..",
        "ggg..........r..",
        "kkkkkkkkkkkkkkkk",
        "................",
        "................",
        "................",
        "................",
        "................",
    ]),
    ("crossing_lines", [  # 18: task 10, intersection of two courses
        "................",
        ".g............n.",
        "..g..........n..",
        "...g........n...",
        "....g......n....",
        ".....g....n.....",
        "......g..n......",
        "......rrrr......",
        "......rrrr......",
        "......n..g......",
        ".....n....g.....",
        "....n......g....",
        "...n........g...",
        "..k..........k..",
        ".kkk........kkk.",
        "kkkkk......kkkkk",
    ]),
]

# Button glyphs: name -> grid (same letters; '.' transparent).
GLYPHS = {
    # OptBut: settings (a gear)
    "settings": [
        "................",
        ".......kk.......",
        "...kk.kddk.kk...",
        "...kdkkddkkdk...",
        "....kddddddk....",
        "..kkdddkkdddkk..",
        ".kdddkk..kkdddk.",
        ".kddk......kddk.",
        ".kddk......kddk.",
        ".kdddkk..kkdddk.",
        "..kkdddkkdddkk..",
        "....kddddddk....",
        "...kdkkddkkdk...",
        "...kk.kddk.kk...",
        ".......kk.......",
        "................",
    ],
    # CalcBut: calculate (an equals sign on a key)
    "calculate": [
        "................",
        ".kkkkkkkkkkkkkk.",
        ".kwwwwwwwwwwwwk.",
        ".kwsssssssssssk.",
        ".kwsssssssssssk.",
        ".kwsggggggggssk.",
        ".kwsggggggggssk.",
        ".kwsssssssssssk.",
        ".kwsssssssssssk.",
        ".kwsggggggggssk.",
        ".kwsggggggggssk.",
        ".kwsssssssssssk.",
        ".kwsssssssssssk.",
        ".kddddddddddddk.",
        ".kkkkkkkkkkkkkk.",
        "................",
    ],
    # LL12: copy point 1 down to point 2
    "arrow_down": [
        "................",
        "................",
        "......nnnn......",
        "......nbbn......",
        "......nbbn......",
        "......nbbn......",
        "......nbbn......",
        "..nnnnnbbnnnnn..",
        "...nbbbbbbbbn...",
        "....nbbbbbbn....",
        ".....nbbbbn.....",
        "......nbbn......",
        ".......nn.......",
        "................",
        "................",
        "................",
    ],
    # LL21: copy point 2 up to point 1
    "arrow_up": [
        "................",
        "................",
        "................",
        ".......nn.......",
        "......nbbn......",
        ".....nbbbbn.....",
        "....nbbbbbbn....",
        "...nbbbbbbbbn...",
        "..nnnnnbbnnnnn..",
        "......nbbn......",
        "......nbbn......",
        "......nbbn......",
        "......nbbn......",
        "......nnnn......",
        "................",
        "................",
    ],
    # Image1: coordinates of point 1
    "point1": [
        "................",
        "..........kk....",
        ".........kkk....",
        "...........k....",
        "...........k....",
        "...........k....",
        "..........kkk...",
        "................",
        ".......k........",
        "......kkk.......",
        ".....kkkkk......",
        "....kkkkkkk.....",
        "...kkkkkkkkk....",
        "................",
        "................",
        "................",
    ],
    # Image2: coordinates of point 2
    "point2": [
        "................",
        "..........kkk...",
        ".........k...k..",
        ".............k..",
        "............k...",
        "...........k....",
        "..........kkkk..",
        "................",
        ".......k........",
        "......kkk.......",
        ".....kkkkk......",
        "....kkkkkkk.....",
        "...kkkkkkkkk....",
        "................",
        "................",
        "................",
    ],
    # SaveBut: save to a file (a diskette)
    "save": [
        "................",
        ".kkkkkkkkkkkkkk.",
        ".knnswwwwwwsnnk.",
        ".knnswwwwwwsnnk.",
        ".knnswwwwwwsnnk.",
        ".knnswwwwwwsnnk.",
        ".knnssssssssnnk.",
        ".knnnnnnnnnnnnk.",
        ".knnnnnnnnnnnnk.",
        ".knnkkkkkkkknnk.",
        ".knnkssssddknnk.",
        ".knnkssssddknnk.",
        ".knnkssssddknnk.",
        ".knnkssssssknnk.",
        "..kkkkkkkkkkkkk.",
        "................",
    ],
    # CopyBut: copy to the clipboard
    "copy": None,   # the image list's copy icon
    # ToNoteBut: copy into the notebook (copy with an arrow to a pad)
    "to_notebook": [
        ".kkkkkk.........",
        ".kwwwwkk........",
        ".kwnnwkwk.......",
        ".kwwwwkkkk......",
        ".kwnnnnnwk......",
        ".kwwwwwwwk......",
        ".kwnnnnnwk.g....",
        ".kwwwwwwwk.gg...",
        ".kkkkkkkkkgggg..",
        "...........gg...",
        "..d.d.d.d..gkd.d",
        ".kdkdkdkdkdkdkdk",
        ".kwwwwwwwwwwwwwk",
        ".kwnnnnnnnnnnnwk",
        ".kwwwwwwwwwwwwwk",
        ".kkkkkkkkkkkkkkk",
    ],
    # PasteBut: paste from the clipboard
    "paste": None,  # the image list's paste icon
    # ClearBut: clear the notebook (a pad crossed out)
    "clear_notebook": [
        "..d.d.d.d.d.....",
        ".kdkdkdkdkdkk...",
        ".kwwwwwwwwwwk...",
        ".kwnnnnnnnnwk...",
        ".kwwwwwwwwwwk...",
        ".kwnnnnnnnnwk...",
        ".kwwwwwwwwwwk...",
        ".kwnnnnnnnnwk...",
        ".kwwwwwwwwwwk...",
        ".kwnnnnnnrr.wrr.",
        ".kwwwwwwwrrrrrr.",
        ".kwnnnnnnnrrrr..",
        ".kwwwwwwwwrrrr..",
        ".kwnnnnnnrrrrrr.",
        ".kwwwwwwwrr..rr.",
        ".kkkkkkkkkk.....",
    ],
    # LLTo1But: the computed point into point 1
    "point_to_1": [
        "................",
        "..........kk....",
        ".........kkk....",
        "...........k....",
        "...........k....",
        "...........k....",
        "..........kkk...",
        "..r.............",
        "..rr...k........",
        "rrrrr.kkk.......",
        "..rr.kkkkk......",
        "..r.kkkkkkk.....",
        "...kkkkkkkkk....",
        "................",
        "................",
        "................",
    ],
    # LLTo2But: the computed point into point 2
    "point_to_2": [
        "................",
        "..........kkk...",
        ".........k...k..",
        ".............k..",
        "............k...",
        "...........k....",
        "..........kkkk..",
        "..r.............",
        "..rr...k........",
        "rrrrr.kkk.......",
        "..rr.kkkkk......",
        "..r.kkkkkkk.....",
        "...kkkkkkkkk....",
        "................",
        "................",
        "................",
    ],
    # BriselBut: information about the maker
    "maker": [
        "................",
        ".....nnnnnn.....",
        "...nnbbbbbbnn...",
        "..nbbbbwwbbbbn..",
        "..nbbbbwwbbbbn..",
        ".nbbbbbbbbbbbbn.",
        ".nbbbbwwwbbbbbn.",
        ".nbbbbbwwbbbbbn.",
        ".nbbbbbwwbbbbbn.",
        ".nbbbbbwwbbbbbn.",
        ".nbbbbbwwbbbbbn.",
        "..nbbbwwwwbbbn..",
        "..nbbbbbbbbbbn..",
        "...nnbbbbbbnn...",
        ".....nnnnnn.....",
        "................",
    ],
}


def check_grid(name, grid):
    if len(grid) != 16 or any(len(row) != 16 for row in grid):
        sizes = [len(row) for row in grid]
        raise ValueError(f"{name}: needs 16 rows of 16 characters, has {sizes}")
    for row in grid:
        for ch in row:
            if ch not in INDEX:
                raise ValueError(f"{name}: unknown colour letter {ch!r}")


def bmp4_bytes(width, height, pixel_index):
    """A bottom-up 4-bit BMP with the 16-colour palette."""
    row_bytes = ((width * 4 + 31) // 32) * 4
    rows = []
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(0, width, 2):
            row.append((pixel_index(x, y) << 4) | pixel_index(x + 1, y))
        rows.append(bytes(row).ljust(row_bytes, b"\0"))
    pixels = b"".join(rows)
    palette = b"".join(bytes((b, g, r, 0)) for _, (r, g, b) in PALETTE)
    offset = 14 + 40 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(pixels),
                       3780, 3780, 16, 16)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + info + palette + pixels


def png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data
            + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def png_bytes(width, height, rgba):
    """An 8-bit RGBA PNG; rgba(x, y) gives (r, g, b, a)."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)  # filter: none
        for x in range(width):
            raw.extend(rgba(x, y))
    return (b"\x89PNG\r\n\x1a\n"
            + png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + png_chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + png_chunk(b"IEND", b""))


def png_content(data):
    """Header and uncompressed pixel rows of a PNG written by png_bytes: two
    PNGs are the same picture when these match, whatever zlib made of them."""
    pos, header, idat = 8, b"", b""
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    return header, zlib.decompress(idat) if idat else b""


class Output:
    """Writes the generated files, or with check=True compares them with
    the files in the tree and reports the ones that differ."""

    def __init__(self, check):
        self.check = check
        self.stale = []

    def put(self, path, data, same=lambda a, b: a == b):
        if not self.check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
            return
        try:
            with open(path, "rb") as f:
                old = f.read()
        except OSError:
            old = None
        if old is None or not same(old, data):
            self.stale.append(path)


def same_png(a, b):
    return png_content(a) == png_content(b)


def grid_rgba(grid):
    def rgba(x, y):
        ch = grid[y][x]
        if ch == ".":
            return (0, 0, 0, 0)
        return (*RGB[ch], 255)
    return rgba


# -- program icon -------------------------------------------------------------

def program_icon_rgba(size=64, samples=4):
    """A globe with a graticule under a compass needle, drawn with
    supersampling: coverage of each shape gives smooth edges."""
    c = size / 2.0
    radius = size * 0.44

    def shade(px, py):
        """Colour (r, g, b, a) of one sample point."""
        dx, dy = px - c, py - c
        dist = math.hypot(dx, dy)
        # Compass needle: a thin rhombus, north half red, south half white.
        u, v = dx / (size * 0.09), dy / (size * 0.40)
        if abs(u) + abs(v) <= 1.0:
            if abs(u) + abs(v) >= 0.86:
                return (40, 40, 40, 255)
            return (220, 30, 30, 255) if dy < 0 else (245, 245, 245, 255)
        if dist <= radius:
            if dist >= radius - size * 0.035:
                return (10, 30, 90, 255)
            # Graticule: parallels and meridians of an orthographic globe.
            lat = math.asin(max(-1.0, min(1.0, -dy / radius)))
            cos_lat = math.cos(lat)
            lon = math.asin(max(-1.0, min(1.0, dx / (radius * cos_lat)))) if cos_lat > 1e-6 else 0
            near_parallel = abs((math.degrees(lat) + 90) % 30 - 15) > 13.2
            near_meridian = cos_lat > 0.05 and abs((math.degrees(lon) + 90) % 30 - 15) > 13.2 * 1.0
            light = 1.0 - 0.35 * (dist / radius) ** 2
            if near_parallel or near_meridian:
                return (int(150 * light + 60), int(200 * light + 40), 255, 255)
            return (int(20 * light), int(90 * light + 30), int(200 * light + 40), 255)
        return (0, 0, 0, 0)

    pixels = {}
    for y in range(size):
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    r, g, b, a = shade(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = samples * samples
            alpha = acc[3] / n
            if alpha == 0:
                pixels[(x, y)] = (0, 0, 0, 0)
            else:
                pixels[(x, y)] = (round(acc[0] / acc[3]), round(acc[1] / acc[3]),
                                  round(acc[2] / acc[3]), round(alpha))
    return lambda x, y: pixels[(x, y)]


def main():
    check = "--check" in sys.argv[1:]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    resources = os.path.join(root, "resources")
    glyph_dir = os.path.join(resources, "glyphs")
    out = Output(check)

    grids = dict(IMAGE_LIST)
    for name, grid in IMAGE_LIST:
        check_grid(name, grid)
    strip_width = 16 * len(IMAGE_LIST)

    def strip_index(x, y):
        return INDEX[IMAGE_LIST[x // 16][1][y][x % 16]]
    out.put(os.path.join(resources, "ZADIMGS.bmp"), bmp4_bytes(strip_width, 16, strip_index))

    for name, grid in GLYPHS.items():
        grid = grid if grid is not None else grids[name]
        check_grid(name, grid)
        out.put(os.path.join(glyph_dir, f"{name}.png"),
                png_bytes(16, 16, grid_rgba(grid)), same_png)

    out.put(os.path.join(resources, "orvanta.png"), png_bytes(64, 64, program_icon_rgba()),
            same_png)

    if check:
        for path in out.stale:
            print(f"out of date with tools/make_icons.py: {path}")
        sys.exit(1 if out.stale else 0)
    print(f"ZADIMGS.bmp ({len(IMAGE_LIST)} icons, {strip_width} x 16), "
          f"glyphs ({', '.join(GLYPHS)}), orvanta.png (64 x 64)")


if __name__ == "__main__":
    main()
