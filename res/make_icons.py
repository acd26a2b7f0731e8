#!/usr/bin/env python3
"""Draws every icon of Kelvarro and writes it as a .ico file with a 32x32 and a
16x16 image (32-bit colour with alpha), plus res.qrc listing them.

Only the Python standard library is used. Each icon is a list of simple shapes
in a 32 x 32 coordinate space; the rasteriser samples every pixel 4 x 4 (8 x 8 at
16 pixels) times, so edges are smooth at both sizes. Run it from anywhere:

    python3 res/make_icons.py

The generated files are committed, so building the program does not need this.
"""

import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# One palette for all icons.
BLUE = (47, 111, 181)
LIGHT_BLUE = (120, 170, 225)
DARK = (52, 61, 70)
GRAY = (120, 130, 140)
LIGHT = (226, 231, 236)
WHITE = (255, 255, 255)
GREEN = (46, 150, 84)
RED = (201, 58, 58)
ORANGE = (232, 150, 40)
YELLOW = (246, 200, 60)
PAPER = (250, 250, 246)


class Canvas:
    def __init__(self, size):
        self.size = size
        self.sub = 4 if size >= 32 else 8
        self.scale = size / 32.0
        self.px = [[(0.0, 0.0, 0.0, 0.0) for _ in range(size)] for _ in range(size)]

    # ---- rasteriser -------------------------------------------------
    def fill(self, inside, bbox, color, alpha=1.0):
        """inside(x, y) in icon units; bbox = (x0, y0, x1, y1) in icon units."""
        s = self.scale
        n = self.sub
        x0 = max(0, int(math.floor(bbox[0] * s)) - 1)
        y0 = max(0, int(math.floor(bbox[1] * s)) - 1)
        x1 = min(self.size, int(math.ceil(bbox[2] * s)) + 1)
        y1 = min(self.size, int(math.ceil(bbox[3] * s)) + 1)
        offs = [(i + 0.5) / n for i in range(n)]
        total = n * n
        for py in range(y0, y1):
            for px in range(x0, x1):
                hits = 0
                for oy in offs:
                    yy = (py + oy) / s
                    for ox in offs:
                        if inside((px + ox) / s, yy):
                            hits += 1
                if hits:
                    self.blend(px, py, color, alpha * hits / total)

    def blend(self, x, y, color, a):
        r, g, b, da = self.px[y][x]
        out_a = a + da * (1 - a)
        if out_a <= 0:
            return
        cr = (color[0] * a + r * da * (1 - a)) / out_a
        cg = (color[1] * a + g * da * (1 - a)) / out_a
        cb = (color[2] * a + b * da * (1 - a)) / out_a
        self.px[y][x] = (cr, cg, cb, out_a)

    # ---- shapes (icon units, 0..32) ----------------------------------
    def rect(self, x0, y0, x1, y1, color, radius=0.0, alpha=1.0):
        r = radius

        def inside(x, y):
            if x < x0 or x > x1 or y < y0 or y > y1:
                return False
            if r <= 0:
                return True
            cx = min(max(x, x0 + r), x1 - r)
            cy = min(max(y, y0 + r), y1 - r)
            return (x - cx) ** 2 + (y - cy) ** 2 <= r * r

        self.fill(inside, (x0, y0, x1, y1), color, alpha)

    def frame(self, x0, y0, x1, y1, width, color, radius=0.0):
        """A rectangle outline of the given stroke width (drawn inside the box)."""
        r = radius
        ir = max(0.0, r - width)

        def in_round(x, y, a0, b0, a1, b1, rr):
            if x < a0 or x > a1 or y < b0 or y > b1:
                return False
            if rr <= 0:
                return True
            cx = min(max(x, a0 + rr), a1 - rr)
            cy = min(max(y, b0 + rr), b1 - rr)
            return (x - cx) ** 2 + (y - cy) ** 2 <= rr * rr

        def inside(x, y):
            return in_round(x, y, x0, y0, x1, y1, r) and not in_round(
                x, y, x0 + width, y0 + width, x1 - width, y1 - width, ir)

        self.fill(inside, (x0, y0, x1, y1), color)

    def ellipse(self, cx, cy, rx, ry, color, alpha=1.0):
        def inside(x, y):
            return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0

        self.fill(inside, (cx - rx, cy - ry, cx + rx, cy + ry), color, alpha)

    def circle(self, cx, cy, r, color, alpha=1.0):
        self.ellipse(cx, cy, r, r, color, alpha)

    def ring(self, cx, cy, r, width, color, start=None, end=None):
        """Circle outline; with start/end (degrees, clockwise from 3 o'clock) an arc."""
        ri = r - width

        def inside(x, y):
            d = (x - cx) ** 2 + (y - cy) ** 2
            if d > r * r or d < ri * ri:
                return False
            if start is None:
                return True
            ang = math.degrees(math.atan2(y - cy, x - cx)) % 360
            a0 = start % 360
            span = (end - start) % 360
            return (ang - a0) % 360 <= span

        self.fill(inside, (cx - r, cy - r, cx + r, cy + r), color)

    def polygon(self, pts, color, alpha=1.0):
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]

        def inside(x, y):
            c = False
            j = len(pts) - 1
            for i in range(len(pts)):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    c = not c
                j = i
            return c

        self.fill(inside, (min(xs), min(ys), max(xs), max(ys)), color, alpha)

    def line(self, x0, y0, x1, y1, width, color):
        """A stroke with round caps."""
        hw = width / 2.0
        dx, dy = x1 - x0, y1 - y0
        ll = dx * dx + dy * dy

        def inside(x, y):
            t = 0.0 if ll == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / ll))
            px, py = x0 + t * dx, y0 + t * dy
            return (x - px) ** 2 + (y - py) ** 2 <= hw * hw

        self.fill(inside, (min(x0, x1) - hw, min(y0, y1) - hw, max(x0, x1) + hw, max(y0, y1) + hw), color)

    def polyline(self, pts, width, color):
        for a, b in zip(pts, pts[1:]):
            self.line(a[0], a[1], b[0], b[1], width, color)

    # ---- output -----------------------------------------------------
    def dib(self):
        """BITMAPINFOHEADER + bottom-up BGRA rows + AND mask, as ICO entries hold them."""
        n = self.size
        header = struct.pack('<IiiHHIIiiII', 40, n, n * 2, 1, 32, 0, 0, 0, 0, 0, 0)
        rows = bytearray()
        for y in range(n - 1, -1, -1):
            for x in range(n):
                r, g, b, a = self.px[y][x]
                rows += bytes((int(round(b)), int(round(g)), int(round(r)), int(round(a * 255))))
        mask_stride = ((n + 31) // 32) * 4
        mask = bytearray()
        for y in range(n - 1, -1, -1):
            bits = bytearray(mask_stride)
            for x in range(n):
                if self.px[y][x][3] < 0.5 / 255:
                    bits[x // 8] |= 0x80 >> (x % 8)
            mask += bits
        return header + bytes(rows) + bytes(mask)


def write_ico(path, canvases):
    entries = [c.dib() for c in canvases]
    out = bytearray(struct.pack('<HHH', 0, 1, len(entries)))
    offset = 6 + 16 * len(entries)
    for c, data in zip(canvases, entries):
        dim = c.size if c.size < 256 else 0
        out += struct.pack('<BBBBHHII', dim, dim, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for data in entries:
        out += data
    with open(path, 'wb') as f:
        f.write(out)


# ---- pieces shared by several icons ------------------------------------

def person(c, cx, top, scale, color):
    """Head and shoulders; top = top of the head."""
    c.circle(cx, top + 3.6 * scale, 3.6 * scale, color)
    c.fill(lambda x, y: y >= top + 8.2 * scale and ((x - cx) / (6.6 * scale)) ** 2 +
           ((y - (top + 15.5 * scale)) / (7.3 * scale)) ** 2 <= 1.0 and y <= top + 15.5 * scale,
           (cx - 7 * scale, top + 8 * scale, cx + 7 * scale, top + 16 * scale), color)


def calendar(c, x0, y0, x1, y1, header=BLUE):
    c.rect(x0, y0, x1, y1, DARK, radius=2.5)
    c.rect(x0 + 1.2, y0 + 1.2, x1 - 1.2, y1 - 1.2, PAPER, radius=1.5)
    c.rect(x0 + 1.2, y0 + 1.2, x1 - 1.2, y0 + 7, header, radius=1.5)
    c.rect(x0 + 1.2, y0 + 4, x1 - 1.2, y0 + 7, header)
    for rx in (x0 + 6, x1 - 6):
        c.line(rx, y0 - 1.5, rx, y0 + 2.5, 2.2, DARK)


def grid_table(c, x0, y0, x1, y1, cols=3, rows=3, head=BLUE):
    c.rect(x0, y0, x1, y1, DARK, radius=1.5)
    c.rect(x0 + 1.2, y0 + 1.2, x1 - 1.2, y1 - 1.2, WHITE)
    hh = (y1 - y0) / (rows + 1)
    c.rect(x0 + 1.2, y0 + 1.2, x1 - 1.2, y0 + hh, head)
    for i in range(1, cols):
        x = x0 + (x1 - x0) * i / cols
        c.rect(x - 0.5, y0 + hh, x + 0.5, y1 - 1.2, GRAY)
    for j in range(1, rows + 1):
        y = y0 + hh * j
        if j > 1:
            c.rect(x0 + 1.2, y - 0.5, x1 - 1.2, y + 0.5, GRAY)


def cylinder(c, x0, y0, x1, y1, color=BLUE):
    cx = (x0 + x1) / 2
    rx = (x1 - x0) / 2
    ry = 3.2
    c.ellipse(cx, y1 - ry, rx, ry, DARK)
    c.rect(x0, y0 + ry, x1, y1 - ry, DARK)
    c.ellipse(cx, y0 + ry, rx, ry, DARK)
    c.ellipse(cx, y1 - ry, rx - 1.2, ry - 1.2, color)
    c.rect(x0 + 1.2, y0 + ry, x1 - 1.2, y1 - ry, color)
    for band in (0.38, 0.68):
        y = y0 + ry + (y1 - y0 - 2 * ry) * band
        c.fill(lambda x, yy, y=y: abs(((x - cx) / (rx - 1.2)) ** 2) <= 1.0 and
               abs(yy - (y + ry * 0.8 * math.sqrt(max(0.0, 1 - ((x - cx) / (rx - 1.2)) ** 2)))) <= 0.55,
               (x0, y - 1, x1, y + ry + 1), LIGHT_BLUE)
    c.ellipse(cx, y0 + ry, rx - 1.2, ry - 1.2, LIGHT_BLUE)


def arrow(c, x0, y0, x1, y1, width, head, color):
    """Straight arrow from (x0, y0) to (x1, y1) with a filled head."""
    ang = math.atan2(y1 - y0, x1 - x0)
    bx, by = x1 - head * math.cos(ang), y1 - head * math.sin(ang)
    c.line(x0, y0, bx, by, width, color)
    px, py = -math.sin(ang), math.cos(ang)
    c.polygon([(x1 + 0.6 * math.cos(ang), y1 + 0.6 * math.sin(ang)),
               (bx + px * head * 0.8, by + py * head * 0.8),
               (bx - px * head * 0.8, by - py * head * 0.8)], color)


def badge(c, cx, cy, r, color):
    c.circle(cx, cy, r + 1.0, WHITE)
    c.circle(cx, cy, r, color)


def circular_arrows(c, cx, cy, r, width, color):
    c.ring(cx, cy, r, width, color, 200, 340)
    c.ring(cx, cy, r, width, color, 20, 160)
    mid = r - width / 2
    for ang, direction in ((340, 1), (160, 1)):
        a = math.radians(ang)
        tx, ty = cx + mid * math.cos(a), cy + mid * math.sin(a)
        # tangent pointing clockwise
        dx, dy = -math.sin(a) * direction, math.cos(a) * direction
        nx, ny = math.cos(a), math.sin(a)
        h = width * 1.6
        c.polygon([(tx + dx * h * 1.2, ty + dy * h * 1.2), (tx + nx * h, ty + ny * h), (tx - nx * h, ty - ny * h)],
                  color)


def chevrons(c, count, direction):
    """count chevrons pointing left (-1) or right (1), centred; one = week, two = month, three = year."""
    w = 9.0 if count < 3 else 7.0
    gap = 7.0 if count < 3 else 7.5
    stroke = 4.2 if count < 3 else 3.4
    total = w + gap * (count - 1)
    start = 16 - total / 2
    for i in range(count):
        x = start + gap * i
        if direction > 0:
            c.polyline([(x, 5), (x + w, 16), (x, 27)], stroke, BLUE)
        else:
            c.polyline([(x + w, 5), (x, 16), (x + w, 27)], stroke, BLUE)


def star(c, cx, cy, r_out, r_in, color, points=5):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi / points * i - math.pi / 2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    c.polygon(pts, color)


def page(c, x0, y0, x1, y1, fold=5.0):
    c.polygon([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)], DARK)
    c.polygon([(x0 + 1.2, y0 + 1.2), (x1 - fold - 0.5, y0 + 1.2), (x1 - 1.2, y0 + fold + 0.5), (x1 - 1.2, y1 - 1.2),
               (x0 + 1.2, y1 - 1.2)], PAPER)
    c.polygon([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)], LIGHT)


def magnifier(c, cx, cy, r, color=DARK):
    c.line(cx + r * 0.7, cy + r * 0.7, cx + r * 1.8, cy + r * 1.8, 3.2, color)
    c.circle(cx, cy, r, color)
    c.circle(cx, cy, r - 1.6, (200, 225, 250))


def plus(c, cx, cy, size, width, color):
    c.line(cx - size, cy, cx + size, cy, width, color)
    c.line(cx, cy - size, cx, cy + size, width, color)


def gear(c, cx, cy, r_out, r_in, hole, color, teeth=8):
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        if d < hole:
            return False
        if d <= r_in:
            return True
        if d > r_out:
            return False
        ang = (math.atan2(y - cy, x - cx) / (2 * math.pi) * teeth) % 1.0
        return 0.25 <= ang <= 0.75

    c.fill(inside, (cx - r_out, cy - r_out, cx + r_out, cy + r_out), color)


def tray(c, color):
    c.polyline([(5, 19), (5, 27), (27, 27), (27, 19)], 3.0, color)


# ---- the icons -----------------------------------------------------------

def icon_app(c):
    calendar(c, 3, 5, 29, 29)
    for i in range(3):
        for j in range(2):
            c.rect(7 + i * 6.5, 15 + j * 6, 11 + i * 6.5, 18.5 + j * 6, LIGHT_BLUE, radius=0.6)
    c.rect(13.5, 21, 17.5, 24.5, ORANGE, radius=0.6)
    badge(c, 25, 25, 5.2, GREEN)
    c.polyline([(22.3, 25.2), (24.4, 27.2), (27.8, 23)], 1.8, WHITE)


def icon_opendb(c):
    cylinder(c, 4, 3, 22, 25)
    c.polygon([(14, 18), (20, 18), (22, 20), (30, 20), (30, 30), (14, 30)], (190, 120, 20))
    c.polygon([(16, 22), (31, 22), (29, 30), (14, 30)], YELLOW)


def icon_savedb(c):
    cylinder(c, 4, 3, 22, 25)
    badge(c, 24, 23, 7, GREEN)
    arrow(c, 24, 17.8, 24, 28.4, 2.6, 4.2, WHITE)


def icon_exit(c):
    c.rect(5, 3, 20, 29, DARK, radius=1.5)
    c.rect(7, 5, 18, 29, (150, 100, 60))
    c.circle(15.5, 17, 1.3, YELLOW)
    arrow(c, 14, 16.5, 30, 16.5, 3.4, 6.0, RED)


def icon_person_one(c):
    person(c, 16, 4, 1.55, BLUE)


def icon_group(c):
    person(c, 11, 6, 1.15, GREEN)
    person(c, 21, 6, 1.15, (40, 120, 70))


def icon_group_all(c):
    person(c, 8, 8, 0.95, GREEN)
    person(c, 24, 8, 0.95, ORANGE)
    person(c, 16, 4.5, 1.15, BLUE)


def icon_group_one(c):
    c.frame(2, 3, 30, 29, 1.8, GRAY, radius=4)
    person(c, 12, 8, 0.95, BLUE)
    person(c, 20.5, 8, 0.95, BLUE)


def icon_help(c):
    c.circle(16, 16, 14, BLUE)
    c.ring(16, 12.5, 5.5, 3.2, WHITE, 180, 90)
    c.line(16, 17.5, 16, 19.6, 3.2, WHITE)
    c.circle(16, 24.5, 2.1, WHITE)


def icon_about(c):
    c.circle(16, 16, 14, BLUE)
    c.circle(16, 8.8, 2.3, WHITE)
    c.rect(13.8, 13, 18.2, 24.5, WHITE, radius=1)
    c.rect(12, 22.6, 20, 25, WHITE, radius=0.8)
    c.rect(12.2, 13, 16, 15.2, WHITE, radius=0.6)


def icon_shift(c):
    c.circle(16, 16, 14, DARK)
    c.circle(16, 16, 12.3, WHITE)
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 9.6 if i % 3 else 8.6
        c.line(16 + r0 * math.cos(a), 16 + r0 * math.sin(a), 16 + 11 * math.cos(a), 16 + 11 * math.sin(a),
               1.4 if i % 3 else 2.0, GRAY if i % 3 else DARK)
    c.line(16, 16, 16, 7.8, 2.4, DARK)
    c.line(16, 16, 22, 19.5, 2.4, BLUE)
    c.circle(16, 16, 1.8, RED)


def icon_permanentschedulel(c):
    calendar(c, 3, 5, 29, 29)
    circular_arrows(c, 16, 19.5, 7, 2.6, GREEN)


def icon_reports(c):
    page(c, 5, 2, 27, 30)
    c.rect(9, 8, 19, 9.6, GRAY)
    c.rect(9, 11.5, 22, 13.1, GRAY)
    c.rect(9, 25, 23, 26.2, DARK)
    c.rect(10, 19, 13, 25, BLUE)
    c.rect(14.5, 15.5, 17.5, 25, GREEN)
    c.rect(19, 17.5, 22, 25, ORANGE)


def icon_view_schedulel(c):
    grid_table(c, 2, 4, 30, 28, cols=4, rows=3)
    for i, color in enumerate((GREEN, ORANGE, LIGHT_BLUE)):
        c.rect(3.5 + 7 * (i + 1), 11 + i * 6, 8.5 + 7 * (i + 1), 14.5 + i * 6, color, radius=0.6)
    c.rect(3.5, 10, 8.6, 26.5, LIGHT)


def icon_view_person(c):
    grid_table(c, 2, 4, 30, 28, cols=4, rows=3)
    c.rect(3.2, 10, 9.4, 26.7, LIGHT)
    for j in range(3):
        person(c, 6.3, 11.2 + j * 6, 0.3, BLUE)
    for i in range(3):
        c.rect(11.5 + 7 * i, 11 + 6 * ((i + 1) % 3), 15.5 + 7 * i, 14.5 + 6 * ((i + 1) % 3), GREEN, radius=0.6)


def icon_website(c):
    c.circle(16, 16, 14, BLUE)
    c.circle(16, 16, 12.4, LIGHT_BLUE)
    c.ring(16, 16, 12.4, 1.4, BLUE)
    c.fill(lambda x, y: abs(math.hypot((x - 16) / 6.2, (y - 16) / 12.4) - 1) < 0.11,
           (8, 2, 24, 30), BLUE)
    c.rect(15.3, 3.6, 16.7, 28.4, BLUE)
    c.rect(3.6, 15.3, 28.4, 16.7, BLUE)
    c.fill(lambda x, y: abs(y - 9.6) < 0.7 and math.hypot(x - 16, y - 16) < 12.4, (3, 8, 29, 11), BLUE)
    c.fill(lambda x, y: abs(y - 22.4) < 0.7 and math.hypot(x - 16, y - 16) < 12.4, (3, 21, 29, 24), BLUE)


def icon_softupdate(c):
    c.circle(16, 16, 14, GREEN)
    arrow(c, 16, 7, 16, 24.5, 4.0, 7.5, WHITE)
    c.rect(8.5, 25.2, 23.5, 27, WHITE, radius=0.8)


def icon_options(c):
    c.rect(2, 3, 30, 29, DARK, radius=4)
    c.rect(3.4, 4.4, 28.6, 27.6, (70, 80, 92), radius=3)
    for y, knob in ((9.5, 20.5), (16, 11), (22.5, 17)):
        c.rect(7, y - 0.9, 25, y + 0.9, LIGHT, radius=0.9)
        c.circle(knob, y, 2.8, ORANGE)
        c.circle(knob, y, 1.2, YELLOW)


def icon_holidays(c):
    calendar(c, 3, 5, 29, 29, header=RED)
    star(c, 16, 19.5, 7.5, 3.2, ORANGE)


def icon_settings(c):
    gear(c, 16, 16, 14.5, 10.5, 4.5, GRAY, teeth=8)
    gear(c, 16, 16, 13.0, 9.2, 5.8, (150, 160, 170), teeth=8)


def icon_year_pre(c):
    chevrons(c, 3, -1)


def icon_month_pre(c):
    chevrons(c, 2, -1)


def icon_week_pre(c):
    chevrons(c, 1, -1)


def icon_week_next(c):
    chevrons(c, 1, 1)


def icon_month_next(c):
    chevrons(c, 2, 1)


def icon_year_next(c):
    chevrons(c, 3, 1)


def icon_table_new(c):
    grid_table(c, 2, 4, 27, 27, cols=3, rows=3)
    badge(c, 24, 23, 7, ORANGE)
    star(c, 24, 23.2, 5.6, 2.3, YELLOW, points=4)


def icon_table_refresh(c):
    grid_table(c, 2, 4, 27, 27, cols=3, rows=3)
    badge(c, 24, 23, 7, GREEN)
    circular_arrows(c, 24, 23, 5.2, 1.8, WHITE)


def icon_check_schedule(c):
    page(c, 4, 2, 24, 29)
    for j in range(4):
        c.rect(8, 8 + j * 4.5, 19, 9.5 + j * 4.5, GRAY)
    magnifier(c, 20.5, 20, 5.0)


def icon_repair_schedule(c):
    page(c, 4, 2, 24, 29)
    for j in range(4):
        c.rect(8, 8 + j * 4.5, 19, 9.5 + j * 4.5, GRAY)
    c.line(14, 28, 25, 17, 3.4, ORANGE)
    c.circle(26, 16, 5, ORANGE)
    c.circle(27.4, 14.4, 2.2, PAPER)


def icon_success(c):
    c.circle(16, 16, 14, GREEN)
    c.polyline([(9, 16.5), (14, 21.5), (23.5, 11)], 3.8, WHITE)


def icon_error(c):
    c.circle(16, 16, 14, RED)
    c.line(10.5, 10.5, 21.5, 21.5, 3.8, WHITE)
    c.line(21.5, 10.5, 10.5, 21.5, 3.8, WHITE)


def icon_add(c):
    c.circle(16, 16, 14, GREEN)
    plus(c, 16, 16, 7.5, 4.0, WHITE)


def icon_remove(c):
    c.circle(16, 16, 14, RED)
    c.line(8.5, 16, 23.5, 16, 4.0, WHITE)


def icon_edit(c):
    page(c, 3, 3, 21, 29)
    for j in range(3):
        c.rect(7, 10 + j * 4.5, 15, 11.4 + j * 4.5, GRAY)
    c.polygon([(12, 27), (13, 22), (26, 9), (30, 13), (17, 26)], ORANGE)
    c.polygon([(12, 27), (13, 22), (17, 26)], (240, 210, 160))
    c.polygon([(12, 27), (12.6, 24.5), (14.5, 26.4)], DARK)
    c.polygon([(24.5, 10.5), (26, 9), (30, 13), (28.5, 14.5)], RED)


def icon_import(c):
    tray(c, DARK)
    arrow(c, 16, 2, 16, 22, 4.0, 7.5, BLUE)


def icon_export(c):
    tray(c, DARK)
    arrow(c, 16, 23, 16, 2.5, 4.0, 7.5, GREEN)


def icon_save(c):
    c.rect(3, 3, 29, 29, BLUE, radius=2.5)
    c.rect(8, 3, 24, 12, WHITE, radius=0.8)
    c.rect(19, 5, 22, 10.5, BLUE)
    c.rect(7, 17, 25, 29, PAPER, radius=0.8)
    c.rect(10, 20.5, 22, 21.7, GRAY)
    c.rect(10, 24, 22, 25.2, GRAY)


def icon_printer(c):
    c.rect(8, 3, 24, 13, PAPER)
    c.frame(8, 3, 24, 13, 1.2, DARK)
    c.rect(2, 11, 30, 24, DARK, radius=3)
    c.rect(3.4, 12.4, 28.6, 22.6, GRAY, radius=2)
    c.circle(25, 16, 1.4, GREEN)
    c.rect(8, 19, 24, 29, PAPER)
    c.frame(8, 19, 24, 29, 1.2, DARK)
    c.rect(11, 22.5, 21, 23.5, GRAY)
    c.rect(11, 25.5, 18, 26.5, GRAY)


def icon_print_preview(c):
    page(c, 3, 2, 23, 29)
    for j in range(4):
        c.rect(7, 8 + j * 4.5, 18, 9.5 + j * 4.5, GRAY)
    magnifier(c, 20, 19.5, 5.5, BLUE)


ICONS = [
    ('app', icon_app), ('opendb', icon_opendb), ('savedb', icon_savedb), ('exit', icon_exit),
    ('person_one', icon_person_one), ('group', icon_group), ('group_all', icon_group_all),
    ('group_one', icon_group_one), ('help', icon_help), ('about', icon_about), ('shift', icon_shift),
    ('permanentschedulel', icon_permanentschedulel), ('reports', icon_reports),
    ('view_schedulel', icon_view_schedulel), ('view_person', icon_view_person), ('website', icon_website),
    ('softupdate', icon_softupdate), ('options', icon_options), ('holidays', icon_holidays),
    ('settings', icon_settings), ('year_pre', icon_year_pre), ('month_pre', icon_month_pre),
    ('week_pre', icon_week_pre), ('week_next', icon_week_next), ('month_next', icon_month_next),
    ('year_next', icon_year_next), ('table_new', icon_table_new), ('table_refresh', icon_table_refresh),
    ('check_schedule', icon_check_schedule), ('repair_schedule', icon_repair_schedule),
    ('success', icon_success), ('error', icon_error), ('add', icon_add), ('remove', icon_remove),
    ('edit', icon_edit), ('import', icon_import), ('export', icon_export), ('save', icon_save),
    ('printer', icon_printer), ('print_preview', icon_print_preview),
]


def main():
    import sys
    only = set(sys.argv[1:])
    for name, draw in ICONS:
        if only and name not in only:
            continue
        canvases = []
        for size in (32, 16):
            c = Canvas(size)
            draw(c)
            canvases.append(c)
        write_ico(os.path.join(HERE, name + '.ico'), canvases)
    with open(os.path.join(HERE, 'res.qrc'), 'w', newline='\n') as f:
        f.write('<RCC>\n    <qresource prefix="/res">\n')
        for name, _ in sorted(ICONS):
            f.write('        <file>%s.ico</file>\n' % name)
        f.write('    </qresource>\n</RCC>\n')


if __name__ == '__main__':
    main()
