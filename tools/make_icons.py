#!/usr/bin/env python3
"""Draws the window's icons (standard library only).

Writes
  resources/ZADIMGS.bmp      the image list: 19 icons of 16 x 16 side by side,
                             a 4-bit BMP in the standard 16-colour palette,
                             purple (128, 0, 128) transparent;
  resources/glyphs/*.png     16 x 16 button glyphs (RGBA PNG);
  resources/orvanta.png      the program icon, 64 x 64;
  resources/icons/orvanta-N.png  the program icon at the hicolor theme's
                             sizes (N = 16, 22, 24, 32, 48, 64, 128, 256);
  resources/icons/orvanta.svg    the same icon as a scalable drawing;
  resources/icons/orvanta.ico    the same icon for the Windows program's
                             resources, at the sizes Windows asks for
                             (ICO_SIZES), each entry a PNG.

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
    # NavigatorBut: the navigator's computations (a slide rule and its cursor)
    "navigator": [
        "................",
        "................",
        "..........r.....",
        "kkkkkkkkkkrkkkkk",
        "kwkwwkwwkwrwkwwk",
        "kwwwwwwwwwrwwwwk",
        "kkkkkkkkkkrkkkkk",
        "kyykyyykyyryyyyk",
        "kyyyyyyyyyryyyyk",
        "kkkkkkkkkkrkkkkk",
        "kwwwwwwwwwrwwwwk",
        "kwkwwkwwkwrwkwwk",
        "kkkkkkkkkkrkkkkk",
        "..........r.....",
        "................",
        "................",
    ],
    # ChartBut: the declination chart (a map with two isogons and a point)
    "chart": [
        "................",
        ".kkkkkkkkkkkkkk.",
        ".kwwbwwswwbwwwk.",
        ".kwwbwwswwwbwwk.",
        ".kwwwbwswwwbwwk.",
        ".kwwwbwswwwbwwk.",
        ".kwwwbwswwbwwwk.",
        ".kssbsssssbsssk.",
        ".kwwbwwswbwwwwk.",
        ".kwbwwwswbwwwwk.",
        ".kwbwwrrwbwwwwk.",
        ".kwwbwrrwwbwwwk.",
        ".kwwbwwswwbwwwk.",
        ".kwwwbwswwwbwwk.",
        ".kkkkkkkkkkkkkk.",
        "................",
    ],
    # RouteBut: the route window (waypoints joined by the legs)
    "route": [
        "................",
        "............kkk.",
        "............krk.",
        "............kkk.",
        ".....kkk....n...",
        ".....kyk....n...",
        ".....kkk....n...",
        ".....n..n..n....",
        "....n...n..n....",
        "....n....kkk....",
        "....n....kyk....",
        "...n.....kkk....",
        ".kkk............",
        ".kyk............",
        ".kkk............",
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


def ico_bytes(pngs):
    """A Windows icon file of square PNG images {side: png}: the header, one
    directory entry per image (a side of 256 is written as 0), the PNGs."""
    sides = sorted(pngs)
    data = struct.pack("<HHH", 0, 1, len(sides))
    offset = 6 + 16 * len(sides)
    for side in sides:
        size_byte = side if side < 256 else 0
        data += struct.pack("<BBBBHHII", size_byte, size_byte, 0, 0, 1, 32, len(pngs[side]), offset)
        offset += len(pngs[side])
    return data + b"".join(pngs[side] for side in sides)


def ico_images(data):
    """The PNGs of an icon file written by ico_bytes, in its order."""
    count = struct.unpack("<H", data[4:6])[0] if len(data) >= 6 else 0
    images = []
    for k in range(count):
        length, offset = struct.unpack("<II", data[6 + 16 * k + 8:6 + 16 * k + 16])
        images.append(data[offset:offset + length])
    return images


def same_ico(a, b):
    """Two icon files hold the same pictures, whatever zlib made of them."""
    first, second = ico_images(a), ico_images(b)
    return len(first) == len(second) and all(same_png(x, y) for x, y in zip(first, second))


def grid_rgba(grid):
    def rgba(x, y):
        ch = grid[y][x]
        if ch == ".":
            return (0, 0, 0, 0)
        return (*RGB[ch], 255)
    return rgba


# -- program icon -------------------------------------------------------------

# The program icon's shapes, as fractions of the icon's side; the pixel
# pictures and the SVG drawing share them.
GLOBE_RADIUS = 0.44
RIM_WIDTH = 0.035
NEEDLE_HALF_WIDTH = 0.09
NEEDLE_HALF_LENGTH = 0.40
# Inner part of the needle (the rest is its outline), in rhombus units.
NEEDLE_INNER = 0.86
# Graticule: a line every 30 degrees, this many degrees either side of it.
GRATICULE_STEP = 30
GRATICULE_HALF_WIDTH = 15 - 13.2
# Colours.
RIM_RGB = (10, 30, 90)
NEEDLE_OUTLINE_RGB = (40, 40, 40)
NEEDLE_NORTH_RGB = (220, 30, 30)
NEEDLE_SOUTH_RGB = (245, 245, 245)
# Sea and graticule colours at the globe's centre (light 1) and rim (0.65).
LIGHT_AT_RIM = 0.65


def sea_rgb(light):
    return (int(20 * light), int(90 * light + 30), int(200 * light + 40))


def graticule_rgb(light):
    return (int(150 * light + 60), int(200 * light + 40), 255)


# Sizes of the program icon in the hicolor theme (pixels).
HICOLOR_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]
# The sizes of the Windows icon: the small and large icons at 100 %, 150 %
# and 200 % and the largest view of the file manager.
ICO_SIZES = [16, 24, 32, 48, 64, 256]


def program_icon_rgba(size=64, samples=4):
    """A globe with a graticule under a compass needle, drawn with
    supersampling: coverage of each shape gives smooth edges."""
    c = size / 2.0
    radius = size * GLOBE_RADIUS

    def shade(px, py):
        """Colour (r, g, b, a) of one sample point."""
        dx, dy = px - c, py - c
        dist = math.hypot(dx, dy)
        # Compass needle: a thin rhombus, north half red, south half white.
        u, v = dx / (size * NEEDLE_HALF_WIDTH), dy / (size * NEEDLE_HALF_LENGTH)
        if abs(u) + abs(v) <= 1.0:
            if abs(u) + abs(v) >= NEEDLE_INNER:
                return (*NEEDLE_OUTLINE_RGB, 255)
            return (*NEEDLE_NORTH_RGB, 255) if dy < 0 else (*NEEDLE_SOUTH_RGB, 255)
        if dist <= radius:
            if dist >= radius - size * RIM_WIDTH:
                return (*RIM_RGB, 255)
            # Graticule: parallels and meridians of an orthographic globe.
            lat = math.asin(max(-1.0, min(1.0, -dy / radius)))
            cos_lat = math.cos(lat)
            lon = math.asin(max(-1.0, min(1.0, dx / (radius * cos_lat)))) if cos_lat > 1e-6 else 0
            half_step = GRATICULE_STEP / 2
            near_parallel = abs((math.degrees(lat) + 90) % GRATICULE_STEP - half_step) > \
                half_step - GRATICULE_HALF_WIDTH
            near_meridian = cos_lat > 0.05 and abs((math.degrees(lon) + 90) % GRATICULE_STEP
                                                   - half_step) > half_step - GRATICULE_HALF_WIDTH
            light = 1.0 - (1.0 - LIGHT_AT_RIM) * (dist / radius) ** 2
            if near_parallel or near_meridian:
                return (*graticule_rgb(light), 255)
            return (*sea_rgb(light), 255)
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


def hex_rgb(rgb):
    return "#%02x%02x%02x" % rgb


def program_icon_svg(side=64):
    """The program icon as a scalable drawing: the shapes of
    program_icon_rgba as paths, the shading as a radial gradient."""
    c = side / 2.0
    radius = side * GLOBE_RADIUS
    inner = radius - side * RIM_WIDTH
    band = math.radians(GRATICULE_HALF_WIDTH)

    def num(value):
        return f"{value:.3f}".rstrip("0").rstrip(".")

    lines = []
    for degrees in range(-90 + GRATICULE_STEP, 90, GRATICULE_STEP):
        phi = math.radians(degrees)
        # Parallel: a horizontal chord, as thick as its band of latitude.
        y = c - radius * math.sin(phi)
        half = radius * math.cos(phi)
        width = radius * (math.sin(phi + band) - math.sin(phi - band))
        lines.append(f'<path d="M{num(c - half)} {num(y)}H{num(c + half)}" '
                     f'stroke-width="{num(abs(width))}"/>')
        # Meridian: half an ellipse through the poles, as thick as its band of
        # longitude at the equator.
        lam = phi
        rx = radius * abs(math.sin(lam))
        width = radius * (math.sin(abs(lam) + band) - math.sin(abs(lam) - band))
        if rx < 1e-9:
            lines.append(f'<path d="M{num(c)} {num(c - radius)}V{num(c + radius)}" '
                         f'stroke-width="{num(width)}"/>')
        else:
            sweep = 1 if lam > 0 else 0
            lines.append(f'<path d="M{num(c)} {num(c - radius)}A{num(rx)} {num(radius)} 0 0 '
                         f'{sweep} {num(c)} {num(c + radius)}" stroke-width="{num(width)}"/>')

    half_w, half_l = side * NEEDLE_HALF_WIDTH, side * NEEDLE_HALF_LENGTH
    iw, il = half_w * NEEDLE_INNER, half_l * NEEDLE_INNER
    shade = 1.0 - LIGHT_AT_RIM
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{side}" height="{side}" viewBox="0 0 {side} {side}">
  <title>Orvanta</title>
  <defs>
    <radialGradient id="light" cx="{num(c)}" cy="{num(c)}" r="{num(radius)}" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#000000" stop-opacity="0"/>
      <stop offset="0.5" stop-color="#000000" stop-opacity="{num(shade * 0.25)}"/>
      <stop offset="1" stop-color="#000000" stop-opacity="{num(shade)}"/>
    </radialGradient>
    <clipPath id="globe"><circle cx="{num(c)}" cy="{num(c)}" r="{num(inner)}"/></clipPath>
  </defs>
  <circle cx="{num(c)}" cy="{num(c)}" r="{num(radius)}" fill="{hex_rgb(sea_rgb(1.0))}"/>
  <g clip-path="url(#globe)" fill="none" stroke="{hex_rgb(graticule_rgb(1.0))}">
    {chr(10).join("    " + line for line in lines).strip()}
  </g>
  <circle cx="{num(c)}" cy="{num(c)}" r="{num(inner)}" fill="url(#light)"/>
  <circle cx="{num(c)}" cy="{num(c)}" r="{num((radius + inner) / 2)}" fill="none" stroke="{hex_rgb(RIM_RGB)}" stroke-width="{num(radius - inner)}"/>
  <path d="M{num(c)} {num(c - half_l)}L{num(c + half_w)} {num(c)}L{num(c)} {num(c + half_l)}L{num(c - half_w)} {num(c)}Z" fill="{hex_rgb(NEEDLE_OUTLINE_RGB)}"/>
  <path d="M{num(c)} {num(c - il)}L{num(c + iw)} {num(c)}H{num(c - iw)}Z" fill="{hex_rgb(NEEDLE_NORTH_RGB)}"/>
  <path d="M{num(c)} {num(c + il)}L{num(c + iw)} {num(c)}H{num(c - iw)}Z" fill="{hex_rgb(NEEDLE_SOUTH_RGB)}"/>
</svg>
"""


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
    icon_dir = os.path.join(resources, "icons")
    for size in HICOLOR_SIZES:
        out.put(os.path.join(icon_dir, f"orvanta-{size}.png"),
                png_bytes(size, size, program_icon_rgba(size)), same_png)
    out.put(os.path.join(icon_dir, "orvanta.svg"), program_icon_svg().encode("utf-8"))
    out.put(os.path.join(icon_dir, "orvanta.ico"),
            ico_bytes({size: png_bytes(size, size, program_icon_rgba(size)) for size in ICO_SIZES}),
            same_ico)

    if check:
        for path in out.stale:
            print(f"out of date with tools/make_icons.py: {path}")
        sys.exit(1 if out.stale else 0)
    print(f"ZADIMGS.bmp ({len(IMAGE_LIST)} icons, {strip_width} x 16), "
          f"glyphs ({', '.join(GLYPHS)}), orvanta.png (64 x 64), "
          f"icons/orvanta-N.png (N = {', '.join(map(str, HICOLOR_SIZES))}), icons/orvanta.svg, "
          f"icons/orvanta.ico ({', '.join(map(str, ICO_SIZES))})")


if __name__ == "__main__":
    main()
