#!/usr/bin/env python3
"""Draws the 14 task pictures of the calculator as placeable metafiles.

Writes resources/pictures/task01.wmf ... task14.wmf. Each picture has the
frame (metafile units) and units per inch of the picture table, so that it
shows at its natural size under the input fields. Sizes below are given in
screen pixels at 96 dots per inch and turned into units by `px`.

Conventions of every drawing:
  given point      black filled triangle, its number in bold Arial;
  point sought     red filled triangle, labelled "?";
  line of sight,
  glide path       green line;
  azimuth          arrow from the north line, marked by an arc;
  legend           framed box under the drawing, Arial.

Run: python3 tools/make_task_pictures.py  (from anywhere)
     python3 tools/make_task_pictures.py --check  (exit 1 when a picture in
     the tree differs from what this script draws)
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wmf_writer import (Metafile, azimuth_point, PS_DASH, PS_DOT,  # noqa: E402
                        TA_LEFT, TA_RIGHT, TA_CENTER, TA_TOP, TA_BOTTOM,
                        TA_BASELINE)

BLACK = (0, 0, 0)
RED = (255, 0, 0)
GREEN = (0, 128, 0)
NAVY = (0, 0, 128)
GREY = (128, 128, 128)
BROWN = (128, 64, 0)
BLUE_MAGNET = (0, 0, 255)   # the magnetic meridian

LABEL_PX = 12     # labels on the drawing
NUMBER_PX = 13    # point numbers
LEGEND_PX = 11    # legend lines
LEGEND_LINE_PX = 13


class Picture(Metafile):
    """A metafile with the drawing vocabulary of the task pictures."""

    # -- points -------------------------------------------------------------
    def _triangle(self, x, y, fill):
        r = self.px(6)
        pts = [(x, y - r), (x + r * 0.87, y + r * 0.5), (x - r * 0.87, y + r * 0.5)]
        self.pen(fill, 1)
        self.brush(fill)
        self.polygon(pts)

    def given_point(self, x, y, number, where="below"):
        self._triangle(x, y, BLACK)
        self.label(x, y, number, where, BLACK, NUMBER_PX, bold=True)

    def sought_point(self, x, y, where="above", text="?"):
        self._triangle(x, y, RED)
        self.label(x, y, text, where, RED, NUMBER_PX, bold=True)

    def label(self, x, y, text, where, color=BLACK, size=LABEL_PX, bold=False):
        """Text placed beside the point (x, y): above, below, left, right or
        one of the four corners (above-left, ...)."""
        gap = self.px(8)
        half = self.px(size) * 0.5
        vertical = {"above": (y - gap, TA_BOTTOM), "below": (y + gap, TA_TOP)}
        horizontal = {"left": (x - gap, TA_RIGHT), "right": (x + gap, TA_LEFT)}
        parts = where.split("-")
        tx, h_align = x, TA_CENTER
        ty, v_align = y - half, TA_TOP
        for part in parts:
            if part in vertical:
                ty, v_align = vertical[part]
            if part in horizontal:
                tx, h_align = horizontal[part]
        self.text(tx, ty, text, h_align | v_align, color, size, bold)

    def text(self, x, y, text, align=TA_LEFT | TA_TOP, color=BLACK,
             size=LABEL_PX, bold=False):
        self.font(size, bold)
        self.text_color(color)
        self.text_align(align)
        self.text_out(x, y, text)

    # -- lines --------------------------------------------------------------
    def line(self, points, color=BLACK, width_px=1.0, style=None):
        if style is None:
            self.pen(color, width_px)
        else:
            self.pen(color, 1, style)
        self.polyline(points)

    def arrow(self, start, end, color=BLACK, width_px=1.0, head_px=8):
        """A line from start to end with a filled head at end."""
        (x0, y0), (x1, y1) = start, end
        length = math.hypot(x1 - x0, y1 - y0)
        ux, uy = (x1 - x0) / length, (y1 - y0) / length
        head = self.px(head_px)
        base = (x1 - ux * head, y1 - uy * head)
        self.line([start, base], color, width_px)
        side = head * 0.38
        self.pen(color, 1)
        self.brush(color)
        self.polygon([end, (base[0] - uy * side, base[1] + ux * side),
                      (base[0] + uy * side, base[1] - ux * side)])

    def north_line(self, x, y, length, label="Nи"):
        """Dashed true-north line from (x, y) upwards, with its arrow head
        and the label at its top."""
        top = y - length
        self.line([(x, y), (x, top + self.px(7))], GREY, style=PS_DASH)
        self.pen(GREY, 1)
        self.brush(GREY)
        head = self.px(7)
        self.polygon([(x, top), (x + head * 0.38, top + head),
                      (x - head * 0.38, top + head)])
        if label:
            self.text(x, top - self.px(1), label, TA_CENTER | TA_BOTTOM, GREY,
                      LEGEND_PX)

    def angle_arc(self, x, y, radius, az_from, az_to, color=NAVY):
        """Arc round (x, y) sweeping clockwise from azimuth az_from to az_to
        (degrees from the top of the picture)."""
        self.pen(color, 1)
        self.no_brush()
        # Clockwise from az_from is counter-clockwise from az_to.
        self.arc(x - radius, y - radius, x + radius, y + radius,
                 azimuth_point(x, y, az_to, radius),
                 azimuth_point(x, y, az_from, radius))

    def dimension(self, start, end, text, offset_px, color=BLACK):
        """A dimension line parallel to start-end, shifted by offset_px to
        its left (as seen going from start to end), with the text beside
        its middle."""
        (x0, y0), (x1, y1) = start, end
        length = math.hypot(x1 - x0, y1 - y0)
        nx, ny = (y1 - y0) / length, -(x1 - x0) / length
        off = self.px(offset_px)
        a = (x0 + nx * off, y0 + ny * off)
        b = (x1 + nx * off, y1 + ny * off)
        tick = self.px(4)
        self.pen(color, 1)
        for (px_, py_) in (a, b):
            self.move_to(px_ - nx * tick, py_ - ny * tick)
            self.line_to(px_ + nx * tick, py_ + ny * tick)
        self.arrow(((a[0] + b[0]) / 2, (a[1] + b[1]) / 2), a, color, 1, 6)
        self.arrow(((a[0] + b[0]) / 2, (a[1] + b[1]) / 2), b, color, 1, 6)
        return ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)

    # -- legend -------------------------------------------------------------
    def legend(self, left, top, lines, width_px=None):
        """Framed legend box with one text line per entry; returns its bottom."""
        pad = self.px(4)
        line_h = self.px(LEGEND_LINE_PX)
        widest = max(text_width_px(t, LEGEND_PX) for t in lines)
        width = self.px(width_px if width_px else widest + 10)
        height = pad * 2 + line_h * len(lines)
        self.pen(GREY, 1)
        self.no_brush()
        self.rectangle(left, top, left + width, top + height)
        for i, t in enumerate(lines):
            self.text(left + self.px(5), top + pad + line_h * i + self.px(1), t,
                      TA_LEFT | TA_TOP, BLACK, LEGEND_PX)
        return top + height


def text_width_px(text, size_px):
    """Rough width of Arial text in pixels (for sizing legend boxes)."""
    narrow = set("ilI.,:;'!| -()1")
    wide = set("mwMWшщжыюШЩЖЫЮ")
    units = 0.0
    for ch in text:
        units += 0.30 if ch in narrow else 0.85 if ch in wide else 0.56
    return units * size_px


# ---------------------------------------------------------------------------
# The pictures. Each function draws one picture into a new Picture.

def picture_01():
    """Task 1: magnetic variation at point 1."""
    p = Picture(545, 766, 601)
    x, y = p.px(24), p.px(104)
    p.north_line(x, y, p.px(82), "Nи")
    tip = azimuth_point(x, y, 28, p.px(80))
    p.arrow((x, y), tip, BLUE_MAGNET, 1.5, 8)
    p.text(tip[0], tip[1] - p.px(1), "Nм", TA_CENTER | TA_BOTTOM, BLUE_MAGNET,
           LEGEND_PX)
    arc_r = p.px(34)
    p.angle_arc(x, y, arc_r, 0, 28, RED)
    end = azimuth_point(x, y, 28, arc_r)
    p.text(end[0] + p.px(1), end[1] + p.px(9), " mgv ?", TA_LEFT | TA_BASELINE,
           RED, LABEL_PX, bold=True)
    p.given_point(x, y, "1", "below")
    return p



def picture_02():
    """Task 2: azimuth and distance between points 1 and 2."""
    p = Picture(1258, 1262, 600)
    p1 = (p.px(40), p.px(165))
    p2 = (p.px(140), p.px(62))
    az = math.degrees(math.atan2(p2[0] - p1[0], p1[1] - p2[1]))
    p.north_line(*p1, p.px(100))
    p.north_line(*p2, p.px(48))
    p.line([p1, p2], GREEN, 2)
    p.angle_arc(*p1, p.px(34), 0, az)
    p.label(*azimuth_point(*p1, az / 2, p.px(34)), "A ?", "above-right", RED,
            LABEL_PX, bold=True)
    # The reverse azimuth at point 2: from north clockwise round to the line
    # back to point 1.
    p.angle_arc(*p2, p.px(15), 0, az + 180)
    p.text(p2[0] + p.px(19), p2[1] + p.px(4), "A' ?", TA_LEFT | TA_TOP, RED,
           LABEL_PX, bold=True)
    mid = p.dimension(p1, p2, "", -14)
    p.label(*mid, "L ?", "below-right", RED, LABEL_PX, bold=True)
    p.given_point(*p1, "1", "below")
    p.given_point(*p2, "2", "above-left")
    p.legend(p.px(96), p.px(166), ["A, A' - азимуты", "L - дальность"])
    return p


def picture_03():
    """Task 3: point by azimuth and distance from point 1."""
    p = Picture(1258, 1258, 600)
    p1 = (p.px(40), p.px(140))
    az = 50
    p2 = azimuth_point(*p1, az, p.px(150))
    p.north_line(*p1, p.px(110))
    p.line([p1, p2], GREEN, 2)
    p.angle_arc(*p1, p.px(36), 0, az)
    p.arrow(azimuth_point(*p1, az - 2, p.px(36)),
            azimuth_point(*p1, az, p.px(36)), NAVY, 1, 1)
    p.label(*azimuth_point(*p1, az / 2, p.px(36)), "A°", "above-right", NAVY,
            LABEL_PX, bold=True)
    mid = p.dimension(p1, p2, "", -14)
    p.label(*mid, "L", "below-right", NAVY, LABEL_PX, bold=True)
    p.given_point(*p1, "1", "below")
    p.sought_point(*p2, "above")
    p.legend(p.px(100), p.px(158), ["A - азимут", "L - дальность"])
    return p


def picture_04():
    """Task 4: point at distance L on the line of points 1 and 2."""
    p = Picture(1258, 1260, 600)
    p1 = (p.px(25), p.px(140))
    p2 = (p.px(180), p.px(40))
    t = 0.55
    q = (p1[0] + (p2[0] - p1[0]) * t, p1[1] + (p2[1] - p1[1]) * t)
    p.line([p1, p2], GREEN, 2)
    mid = p.dimension(p1, q, "", 14)
    p.label(*mid, "L", "above-left", NAVY, LABEL_PX, bold=True)
    p.given_point(*p1, "1", "below")
    p.given_point(*p2, "2", "below-right")
    p.sought_point(*q, "below-right")
    p.legend(p.px(100), p.px(170), ["L - дальность"])
    return p


def picture_05():
    """Task 5: circle boundary round centre 1."""
    p = Picture(1290, 1290, 600)
    c = (p.px(95), p.px(88))
    r = p.px(70)
    p.pen(GREEN, 2)
    p.no_brush()
    # The boundary as two arcs, the way the task writes it.
    p.arc(c[0] - r, c[1] - r, c[0] + r, c[1] + r, (c[0], c[1] - r), (c[0], c[1] + r))
    p.arc(c[0] - r, c[1] - r, c[0] + r, c[1] + r, (c[0], c[1] + r), (c[0], c[1] - r))
    edge = azimuth_point(*c, 60, r)
    p.arrow(c, edge, NAVY, 1.2, 8)
    p.label(*azimuth_point(*c, 60, r * 0.55), "L", "above-left", NAVY, LABEL_PX,
            bold=True)
    p.given_point(*c, "1", "below")
    p.legend(p.px(104), p.px(172), ["L - радиус"])
    return p


def glide_profile(p, runway_left, ground_y, near, far, flight_arrow=True):
    """Vertical profile of a glide path: the ground with the runway at one
    side, the path rising from it to the top of the picture, and two ground
    points with the heights of the path over them.
    near, far: (x, number text, sought, height text) of the point nearer the
    runway and the one farther away. Returns the path's height function."""
    origin_x = p.px(12) if runway_left else p.width - p.px(12)
    end_x = p.width - p.px(6) if runway_left else p.px(6)
    top_y = p.px(6)
    slope = (ground_y - top_y) / abs(end_x - origin_x)

    def path_y(x):
        return ground_y - abs(x - origin_x) * slope

    # Ground and runway strip.
    p.line([(p.px(3), ground_y), (p.width - p.px(3), ground_y)], BROWN, 1.5)
    strip_w = p.px(28)
    strip = ((origin_x - p.px(6), origin_x + strip_w) if runway_left
             else (origin_x - strip_w, origin_x + p.px(6)))
    p.pen(BLACK, 1)
    p.brush(GREY)
    p.rectangle(strip[0], ground_y - p.px(1.5), strip[1], ground_y + p.px(2.5))
    # The glide path.
    p.line([(origin_x, ground_y), (end_x, path_y(end_x))], GREEN, 2)
    # Heights over the two points: dotted verticals up to the aircraft's
    # positions on the path.
    for x, number, sought, height in (near, far):
        top = path_y(x)
        p.line([(x, ground_y), (x, top)], BLACK, 1, PS_DOT)
        color = RED if "?" in height else NAVY
        # The height's label on the side away from the runway.
        if runway_left:
            p.text(x + p.px(3), (ground_y + top) / 2 + p.px(5), height,
                   TA_LEFT | TA_BASELINE, color, LABEL_PX, bold=True)
        else:
            p.text(x - p.px(3), (ground_y + top) / 2 + p.px(5), height,
                   TA_RIGHT | TA_BASELINE, color, LABEL_PX, bold=True)
        if sought:
            p.sought_point(x, ground_y, "below", number)
        else:
            p.given_point(x, ground_y, number, "below")
        p.pen(BLACK, 1)
        p.brush((255, 255, 255))
        r = p.px(2.5)
        p.ellipse(x - r, top - r, x + r, top + r)
    if flight_arrow:
        # Direction of flight: right to left, beside the middle of the path.
        a_x = (near[0] + far[0]) / 2 + p.px(18 if runway_left else -18)
        b_x = a_x - p.px(36)
        lift = p.px(9)
        p.arrow((a_x, path_y(a_x) - lift), (b_x, path_y(b_x) - lift), GREEN, 1, 7)
    return origin_x, path_y


def path_angle(p, origin_x, ground_y, runway_left, text, color=NAVY):
    """The angle "a" between the ground and the path at the runway."""
    radius = p.px(30)
    slope_deg = math.degrees(math.atan((ground_y - p.px(6)) / (p.width - p.px(18))))
    if runway_left:
        p.angle_arc(origin_x, ground_y, radius, 90 - slope_deg, 90, color)
        p.text(origin_x + radius + p.px(2), ground_y - p.px(2), text,
               TA_LEFT | TA_BOTTOM, color, LABEL_PX, bold=True)
    else:
        p.angle_arc(origin_x, ground_y, radius, 270, 270 + slope_deg, color)
        p.text(origin_x - radius - p.px(2), ground_y - p.px(2), text,
               TA_RIGHT | TA_BOTTOM, color, LABEL_PX, bold=True)


def legend_at_bottom(p, lines):
    height = p.px(8 + LEGEND_LINE_PX * len(lines))
    p.legend(p.px(3), p.height - height - p.px(2), lines)


def picture_06():
    """Task 6, landing: height over point 2 on the glide path."""
    p = Picture(1351, 734, 600)
    ground = p.px(60)
    origin, _ = glide_profile(p, True, ground, (p.px(88), "2", False, "H' - ?"),
                              (p.px(176), "1", False, "H"))
    path_angle(p, origin, ground, True, "a")
    legend_at_bottom(p, ["a - угол наклона глиссады",
                         "H - высота пролета точки 1"])
    return p


def picture_07():
    """Task 6, take-off: the landing drawing mirrored."""
    p = Picture(1440, 734, 600)
    ground = p.px(60)
    w = p.width
    origin, _ = glide_profile(p, False, ground, (w - p.px(96), "1", False, "H"),
                              (w - p.px(186), "2", False, "H'-?"))
    path_angle(p, origin, ground, False, "a")
    legend_at_bottom(p, ["a - угол наклона глиссады",
                         "H - высота пролета точки 1"])
    return p


def course(p, x_from, x_to, y):
    """Course arrow "A": the direction of flight."""
    p.arrow((x_from, y), (x_to, y), BLACK, 1.5, 8)
    p.text((x_from + x_to) / 2, y + p.px(3), "A", TA_CENTER | TA_TOP, BLACK,
           LABEL_PX, bold=True)


def picture_08():
    """Task 7, landing: point where the path comes down to H'."""
    p = Picture(1351, 828, 600)
    ground = p.px(50)
    origin, _ = glide_profile(p, True, ground, (p.px(92), "?", True, "H'"),
                              (p.px(176), "1", False, "H"), flight_arrow=False)
    path_angle(p, origin, ground, True, "a")
    course(p, p.px(64), p.px(14), p.px(10))
    legend_at_bottom(p, ["a - угол наклона глиссады",
                         "A - посадочный курс",
                         "H - высота пролета точки 1",
                         "H' - высота пролета точки 2"])
    return p


def picture_09():
    """Task 7, take-off: point where the path climbs to H'."""
    p = Picture(1290, 813, 600)
    ground = p.px(48)
    w = p.width
    origin, _ = glide_profile(p, False, ground, (w - p.px(90), "1", False, "H"),
                              (w - p.px(168), "?", True, "H'"), flight_arrow=False)
    path_angle(p, origin, ground, False, "a")
    course(p, w - p.px(14), w - p.px(64), p.px(10))
    legend_at_bottom(p, ["a - угол наклона глиссады",
                         "A - взлетный курс",
                         "H - высота пролета точки 1",
                         "H' - высота пролета точки 2"])
    return p


def picture_10():
    """Task 8: glide path angle from two points and their heights."""
    p = Picture(1621, 969, 720)
    ground = p.px(58)
    origin, _ = glide_profile(p, True, ground, (p.px(96), "2", False, "H'"),
                              (p.px(180), "1", False, "H"), flight_arrow=False)
    path_angle(p, origin, ground, True, "a -?", RED)
    legend_at_bottom(p, ["a - угол наклона глиссады",
                         "H - высота пролета точки 1",
                         "H' - высота пролета точки 2"])
    return p


def picture_11():
    """Task 9: ellipse boundary with semi-axes X, Y turned by A.

    The task turns the figure counter-clockwise by A: the north end of the
    Y semi-axis lies at azimuth 360 - A, west of north for a positive A."""
    p = Picture(1402, 1402, 600)
    c = (p.px(112), p.px(90))
    rx, ry = p.px(78), p.px(48)
    tilt = 30  # degrees, counter-clockwise from north to the Y semi-axis

    def rotate(dx, dy):
        # Counter-clockwise on the screen, whose y axis points down.
        a = math.radians(-tilt)
        return (c[0] + dx * math.cos(a) - dy * math.sin(a),
                c[1] + dx * math.sin(a) + dy * math.cos(a))
    pts = [rotate(rx * math.cos(t * math.pi / 36), ry * math.sin(t * math.pi / 36))
           for t in range(73)]
    # North line and the turned Y axis from the centre.
    p.north_line(*c, p.px(74))
    p.line([rotate(-rx, 0), rotate(rx, 0)], GREY, 1, PS_DOT)
    p.line([rotate(0, ry), rotate(0, -ry)], GREY, 1, PS_DOT)
    p.line(pts, GREEN, 2)
    p.arrow(c, rotate(rx, 0), NAVY, 1.2, 7)
    p.arrow(c, rotate(0, -ry), NAVY, 1.2, 7)
    p.label(*rotate(rx * 0.6, 0), "X", "below", NAVY, LABEL_PX, bold=True)
    p.label(*rotate(0, -ry * 0.6), "Y", "left", NAVY, LABEL_PX, bold=True)
    # The angle from north round to Y, its head at Y: the way the figure turns.
    arc_r = p.px(62)
    p.angle_arc(*c, arc_r, 360 - tilt, 360, RED)
    p.arrow(azimuth_point(*c, 360 - tilt + 3, arc_r),
            azimuth_point(*c, 360 - tilt, arc_r), RED, 1, 6)
    p.label(*azimuth_point(*c, 360 - tilt / 2, arc_r), "A", "above-left", RED,
            LABEL_PX, bold=True)
    p.given_point(*c, "1", "below")
    p.legend(p.px(4), p.px(180), ["X,Y - полуоси",
                                  "A - угол наклона, против часовой"])
    return p


def picture_12():
    """Task 10: intersection of the courses from points 1 and 2."""
    p = Picture(1316, 1341, 600)
    p1 = (p.px(30), p.px(185))
    p2 = (p.px(40), p.px(72))
    cross = (p.px(175), p.px(112))
    az1 = math.degrees(math.atan2(cross[0] - p1[0], p1[1] - cross[1]))
    az2 = math.degrees(math.atan2(cross[0] - p2[0], p2[1] - cross[1]))
    p.north_line(*p1, p.px(62))
    p.north_line(*p2, p.px(56))
    p.line([p1, cross], GREEN, 2)
    p.line([p2, cross], GREEN, 2)
    p.angle_arc(*p1, p.px(36), 0, az1)
    p.label(*azimuth_point(*p1, az1 / 2, p.px(36)), "A°", "above-right", NAVY,
            LABEL_PX, bold=True)
    p.angle_arc(*p2, p.px(26), 0, az2)
    p.label(*azimuth_point(*p2, az2 / 2, p.px(26)), "a°", "above-right", NAVY,
            LABEL_PX, bold=True)
    p.given_point(*p1, "1", "below")
    p.given_point(*p2, "2", "below")
    p.sought_point(*cross, "above")
    return p


def failure(p, p1, az1, p2, az2, behind, label1="below", label2="below"):
    """Two courses whose crossing lies behind point `behind` (1 or 2): the
    courses ahead of the points in green, the way back to the crossing
    dashed red, the crossing crossed out; title ОШИБКА."""
    p.text(p.width / 2, p.px(3), "ОШИБКА", TA_CENTER | TA_TOP, RED, 14, True)
    (x1, y1), (x2, y2) = p1, p2
    d1 = (math.sin(math.radians(az1)), -math.cos(math.radians(az1)))
    d2 = (math.sin(math.radians(az2)), -math.cos(math.radians(az2)))
    den = d1[0] * d2[1] - d1[1] * d2[0]
    t = ((x2 - x1) * d2[1] - (y2 - y1) * d2[0]) / den
    cross = (x1 + d1[0] * t, y1 + d1[1] * t)
    ahead = p.px(50)
    for pt, az in ((p1, az1), (p2, az2)):
        p.north_line(*pt, p.px(40), "")
    for number, pt, az in ((1, p1, az1), (2, p2, az2)):
        tip = azimuth_point(*pt, az, ahead)
        p.arrow(pt, tip, GREEN, 2, 9)
        if number == behind:
            p.line([pt, cross], RED, 1, PS_DASH)
        else:
            p.line([tip, cross], GREEN, 1, PS_DASH)
    r = p.px(5)
    p.line([(cross[0] - r, cross[1] - r), (cross[0] + r, cross[1] + r)], RED, 2)
    p.line([(cross[0] - r, cross[1] + r), (cross[0] + r, cross[1] - r)], RED, 2)
    p.given_point(*p1, "1", label1)
    p.given_point(*p2, "2", label2)
    legend_at_bottom(p, ["Курсы пересекаются позади", f"точки {behind}"])


def picture_13():
    """Task 10, failure 1: the crossing lies behind point 1."""
    p = Picture(1373, 1248, 600)
    failure(p, (p.px(70), p.px(78)), 330, (p.px(190), p.px(112)), 270, 1,
            label1="below-left")
    return p


def picture_14():
    """Task 10, failure 2: the crossing lies behind point 2."""
    p = Picture(1457, 1373, 600)
    failure(p, (p.px(36), p.px(138)), 90, (p.px(160), p.px(80)), 30, 2,
            label2="below-right")
    return p


PICTURES = [picture_01, picture_02, picture_03, picture_04, picture_05,
            picture_06, picture_07, picture_08, picture_09, picture_10,
            picture_11, picture_12, picture_13, picture_14]


def main():
    check = "--check" in sys.argv[1:]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out_dir = os.path.join(root, "resources", "pictures")
    stale = []
    for number, draw in enumerate(PICTURES, start=1):
        data = draw().to_bytes()
        path = os.path.join(out_dir, f"task{number:02d}.wmf")
        if check:
            try:
                with open(path, "rb") as f:
                    if f.read() == data:
                        continue
            except OSError:
                pass
            stale.append(path)
            continue
        os.makedirs(out_dir, exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        print(f"{path}: {len(data)} bytes")
    for path in stale:
        print(f"out of date with tools/make_task_pictures.py: {path}")
    sys.exit(1 if stale else 0)


if __name__ == "__main__":
    main()
