#!/usr/bin/env python3
"""Draws the program's icons, cursors and pictures into resources/images/, and the sample
pictures of the UI tests into tests/ui/data/.

Only the standard library is used, so the pictures can be rebuilt on any machine
with a plain Python 3. Shapes are described by signed distance functions in pixel
units and covered analytically (a one-pixel ramp at every edge). Diagonal strokes
that small cannot be smoothed without turning to mush, so the 16-pixel icons and
the picking cursor set their pipette pixel by pixel on the 45-degree lattice.

Run: python3 tools/make_pictures.py   (writes every picture, overwriting the old ones)
"""

import math
import os
import struct

ROOT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir)
OUT_DIR = os.path.join(ROOT_DIR, "resources", "images")
TEST_DATA_DIR = os.path.join(ROOT_DIR, "tests", "ui", "data")

# Colours as (r, g, b) with components 0..255.
INK = (38, 44, 56)            # outlines
GLASS = (226, 238, 244)       # empty part of the pipette tube
GLASS_SHINE = (255, 255, 255)
LIQUID = (51, 153, 102)       # the program's own start colour, R 51 G 153 B 102
LIQUID_DARK = (34, 112, 74)
BULB = (66, 74, 90)
BULB_SHINE = (120, 130, 148)
COLLAR = (178, 186, 198)
COLLAR_SHINE = (232, 236, 242)


# --------------------------------------------------------------------------- geometry

def clamp(value, low, high):
    return low if value < low else high if value > high else value


def sd_box(cx, cy, half_w, half_h, radius=0.0):
    """Rounded rectangle centred on (cx, cy)."""
    def sdf(x, y):
        qx = abs(x - cx) - half_w + radius
        qy = abs(y - cy) - half_h + radius
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - radius
    return sdf


def sd_circle(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def sd_segment(ax, ay, bx, by, radius):
    """Capsule around the segment a-b."""
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy

    def sdf(x, y):
        t = clamp(((x - ax) * dx + (y - ay) * dy) / length2, 0.0, 1.0) if length2 else 0.0
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - radius
    return sdf


def sd_polygon(points):
    """Exact distance to a closed polygon, negative inside (even-odd rule)."""
    count = len(points)

    def sdf(x, y):
        best = float("inf")
        inside = False
        for i in range(count):
            ax, ay = points[i]
            bx, by = points[(i + 1) % count]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0, 1.0)
            best = min(best, math.hypot(wx - ex * t, wy - ey * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        return -best if inside else best
    return sdf


def union(*shapes):
    return lambda x, y: min(shape(x, y) for shape in shapes)


def intersect(*shapes):
    return lambda x, y: max(shape(x, y) for shape in shapes)


def grown(shape, amount):
    return lambda x, y: shape(x, y) - amount


class Frame:
    """A straight axis in the picture: u runs from origin along the axis, v across it."""

    def __init__(self, start, end):
        self.ox, self.oy = start
        length = math.hypot(end[0] - start[0], end[1] - start[1])
        self.length = length
        self.ux, self.uy = (end[0] - start[0]) / length, (end[1] - start[1]) / length

    def point(self, u, v):
        return (self.ox + self.ux * u - self.uy * v, self.oy + self.uy * u + self.ux * v)

    def polygon(self, local_points):
        return sd_polygon([self.point(u, v) for u, v in local_points])

    def capsule(self, u0, u1, radius, v=0.0):
        ax, ay = self.point(u0, v)
        bx, by = self.point(u1, v)
        return sd_segment(ax, ay, bx, by, radius)

    def band(self, u0, u1, half_width):
        return self.polygon([(u0, -half_width), (u1, -half_width), (u1, half_width), (u0, half_width)])


# --------------------------------------------------------------------------- canvas

class Canvas:
    """Straight (not premultiplied) RGBA pixels, components as floats 0..1."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def blend(self, index, colour, alpha):
        if alpha <= 0.0:
            return
        dst = self.pixels[index]
        out_a = alpha + dst[3] * (1.0 - alpha)
        for c in range(3):
            dst[c] = (colour[c] / 255.0 * alpha + dst[c] * dst[3] * (1.0 - alpha)) / out_a
        dst[3] = out_a

    def paint(self, shape, colour, opacity=1.0):
        """Covers the shape; colour is an (r, g, b) triple or a function of (x, y)."""
        for y in range(self.height):
            for x in range(self.width):
                px, py = x + 0.5, y + 0.5
                coverage = clamp(0.5 - shape(px, py), 0.0, 1.0)
                if coverage > 0.0:
                    rgb = colour(px, py) if callable(colour) else colour
                    self.blend(y * self.width + x, rgb, coverage * opacity)

    def rgba_bytes(self, index):
        r, g, b, a = self.pixels[index]
        return tuple(int(round(clamp(v, 0.0, 1.0) * 255)) for v in (r, g, b, a))


# --------------------------------------------------------------------------- motifs

def lerp_colour(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def hue_colour(hue, saturation=0.78, value=0.96):
    """HSV to RGB for the rainbow strips, hue in 0..1."""
    h = (hue % 1.0) * 6.0
    sector, frac = int(h), h - int(h)
    p, q, t = value * (1 - saturation), value * (1 - saturation * frac), value * (1 - saturation * (1 - frac))
    r, g, b = ((value, t, p), (q, value, p), (p, value, t), (p, q, value), (t, p, value), (value, p, q))[sector % 6]
    return (r * 255, g * 255, b * 255)


def swatch_gradient(left, top, size, vivid):
    """Colour function of a swatch: hues across; pale at the top and full below unless vivid."""
    def colour(x, y):
        across = clamp((x - left) / size, 0.0, 1.0)
        down = clamp((y - top) / size, 0.0, 1.0)
        if vivid:
            return hue_colour(across * 0.83, saturation=0.9, value=1.0)
        return hue_colour(across * 0.83, saturation=0.35 + 0.55 * down, value=1.0 - 0.12 * down)
    return colour


def draw_swatch(canvas, left, top, size, outline_width, radius, vivid=False):
    shape = sd_box(left + size / 2.0, top + size / 2.0, size / 2.0, size / 2.0, radius)
    canvas.paint(grown(shape, outline_width), INK)
    canvas.paint(shape, swatch_gradient(left, top, size, vivid))


def draw_pipette(canvas, tip, end, scale, outline_width, bulb=BULB, bulb_shine=BULB_SHINE, detail=True):
    """An eyedropper whose tip is at `tip` and whose rubber bulb ends at `end`.

    `scale` is the tube's half width in pixels; every other width follows from it,
    so the same drawing serves the 32- and 48-pixel icons and the splash picture.
    """
    axis = Frame(tip, end)
    length = axis.length
    tube_hw = scale
    tip_len = length * 0.16
    tube_end = length * 0.60
    collar_end = length * 0.70
    bulb_hw = scale * 1.55

    nozzle = axis.polygon([(0.0, -tube_hw * 0.28), (tip_len, -tube_hw * 0.62),
                           (tip_len, tube_hw * 0.62), (0.0, tube_hw * 0.28)])
    tube = axis.band(tip_len - 0.01, tube_end, tube_hw)
    collar = axis.band(tube_end - scale * 0.2, collar_end, scale * 1.35)
    bulb_shape = union(axis.capsule(collar_end + bulb_hw * 0.6, length - bulb_hw, bulb_hw),
                       axis.band(collar_end - 0.01, collar_end + bulb_hw * 0.8, bulb_hw * 0.82))
    body = union(nozzle, tube, collar, bulb_shape)

    canvas.paint(grown(body, outline_width), INK)
    canvas.paint(nozzle, LIQUID_DARK)
    canvas.paint(tube, GLASS)
    liquid = axis.band(tip_len - 0.01, tip_len + (tube_end - tip_len) * 0.55, tube_hw)
    canvas.paint(liquid, LIQUID)
    canvas.paint(bulb_shape, bulb)
    canvas.paint(collar, COLLAR)
    if detail:
        # Highlights along one side give the glass, collar and rubber some volume.
        canvas.paint(axis.capsule(tip_len + scale * 0.6, tube_end - scale * 0.6, scale * 0.22, -tube_hw * 0.45),
                     GLASS_SHINE, 0.9)
        canvas.paint(axis.capsule(tube_end + scale * 0.1, collar_end - scale * 0.35, scale * 0.22, -scale * 0.6),
                     COLLAR_SHINE, 0.9)
        canvas.paint(axis.capsule(collar_end + bulb_hw * 0.9, length - bulb_hw * 1.2, bulb_hw * 0.2, -bulb_hw * 0.45),
                     bulb_shine, 0.9)
        # Rings that separate the parts.
        for u in (tube_end - scale * 0.2, collar_end):
            canvas.paint(intersect(body, axis.band(u - outline_width * 0.35, u + outline_width * 0.35, scale * 2)),
                         INK, 0.8)


# Lattice pipettes as the lengths and the widths of nozzle, liquid, glass, collar and
# the three steps of the bulb. A length unit is half a pixel diagonal; a width counts
# the rows beyond the two middle rows on each side.
ICON_PIPETTE = ((2, 3, 3, 2, 4, 2, 1), (0, 0, 0, 1, 2, 1, 0))
CURSOR_PIPETTE = ((3, 5, 5, 3, 6, 3, 2), (0, 1, 1, 2, 3, 2, 1))


def lattice_pipette(canvas, axis_sum, tip_t, bulb=BULB, bulb_shine=BULB_SHINE, shape=ICON_PIPETTE):
    """A pipette pointing to the lower left, set pixel by pixel on the 45-degree lattice.

    A smooth diagonal drawing blurs into a smear at 16 pixels and in a cursor. Here
    s = x + y runs across the pipette (its two middle rows are axis_sum and
    axis_sum + 1) and t = x - y runs along it from the nozzle at tip_t to the bulb.
    """
    lengths, widths = shape
    colours = (LIQUID_DARK, LIQUID, GLASS, COLLAR, bulb, bulb, bulb)
    parts = []                          # (first t, last t, extra rows, colour)
    t = tip_t
    for length, extra, colour in zip(lengths, widths, colours):
        parts.append((t, t + length - 1, extra, colour))
        t += length
    cells = {}
    for y in range(canvas.height):
        for x in range(canvas.width):
            s, along = x + y, x - y
            for first, last, extra, colour in parts:
                if first <= along <= last and axis_sum - extra <= s <= axis_sum + 1 + extra:
                    cells[(x, y)] = colour
    # The rubber gets a short lit streak on the side facing the light (upper left).
    bulb_start = parts[4][0]
    for (x, y), colour in list(cells.items()):
        if colour == bulb and x + y == axis_sum - 1 and bulb_start + 1 <= x - y <= bulb_start + 4:
            cells[(x, y)] = bulb_shine
    outline = set()
    for (x, y) in cells:
        for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if (nx, ny) not in cells and 0 <= nx < canvas.width and 0 <= ny < canvas.height:
                outline.add((nx, ny))
    for x, y in outline:
        canvas.blend(y * canvas.width + x, INK, 1.0)
    for (x, y), colour in cells.items():
        canvas.blend(y * canvas.width + x, colour, 1.0)


def drop(cx, cy, radius):
    """A falling drop: a circle with a point on top."""
    return union(sd_circle(cx, cy, radius),
                 sd_polygon([(cx - radius * 0.86, cy - radius * 0.5), (cx, cy - radius * 2.1),
                             (cx + radius * 0.86, cy - radius * 0.5)]))


# --------------------------------------------------------------------------- the pictures

# Per size: outline width, swatch (left, top, side, corner radius) and pipette
# (tip, bulb end, tube half width). Whole-pixel swatch edges keep its frame sharp.
# 16-pixel icons use the lattice pipette instead.
APP_ICON_LAYOUT = {
    32: (1.0, (2, 11, 19, 3.0), ((11.0, 21.0), (29.5, 2.5), 1.75)),
    48: (1.5, (3, 16, 28, 4.5), ((16.5, 31.5), (44.5, 3.5), 2.6)),
}
TRAY_ICON_LAYOUT = {
    32: (1.0, (2, 11, 19, 3.0), ((11.0, 21.0), (29.0, 3.0), 2.1)),
}
TRAY_BULB, TRAY_BULB_SHINE = (240, 70, 54), (255, 160, 140)


def motif_icon(size, layout, vivid, bulb, bulb_shine):
    canvas = Canvas(size, size)
    if size <= 16:
        draw_swatch(canvas, 1, 5, 10, 1.0, 2.0, vivid)
        lattice_pipette(canvas, 14, -5, bulb, bulb_shine)
        return canvas
    outline, (left, top, side, radius), (tip, end, tube) = layout[size]
    draw_swatch(canvas, left, top, side, outline, radius, vivid)
    draw_pipette(canvas, tip, end, tube, outline, bulb, bulb_shine, detail=not vivid)
    return canvas


def app_icon(size):
    """Icon 130: the pipette over a colour swatch."""
    return motif_icon(size, APP_ICON_LAYOUT, False, BULB, BULB_SHINE)


def tray_icon(size):
    """Icon 265: the same motif, plainer and in full colour so it holds up on a dark task bar."""
    return motif_icon(size, TRAY_ICON_LAYOUT, True, TRAY_BULB, TRAY_BULB_SHINE)


def crosshair(canvas, cx, cy, arm, gap):
    """A black cross with a white rim along its arms, so it shows on any background.

    The pixels round the centre stay free: they are the ones the user is aiming at.
    """
    bars = []
    for sign in (-1, 1):
        bars.append((cx + sign * (gap + (arm + 1) / 2.0), cy + 0.5, arm / 2.0, 0.5, False))
        bars.append((cx + 0.5, cy + sign * (gap + (arm + 1) / 2.0), 0.5, arm / 2.0, True))
    for bx, by, hw, hh, upright in bars:
        canvas.paint(sd_box(bx, by, hw + (1.0 if upright else 0.0), hh + (0.0 if upright else 1.0)),
                     (255, 255, 255))
    for bx, by, hw, hh, _ in bars:
        canvas.paint(sd_box(bx, by, hw, hh), (0, 0, 0))


def pick_cursor():
    """Cursor 131: a crosshair whose centre pixel is the one picked, a pipette beside it."""
    canvas = Canvas(32, 32)
    hot = (7, 24)
    lattice_pipette(canvas, hot[0] + hot[1], hot[0] - hot[1] + 5, shape=CURSOR_PIPETTE)
    crosshair(canvas, hot[0], hot[1], 5, 2)
    return canvas, hot


def hand_cursor():
    """Cursor 140: a closed, grabbing hand seen from its back."""
    canvas = Canvas(32, 32)
    knuckles = [sd_box(10.0 + 4.0 * i, 10.5, 2.0, 3.5, 2.0) for i in range(4)]
    palm = sd_box(16.0, 17.5, 9.0, 6.5, 3.0)
    thumb = sd_segment(6.5, 14.5, 10.0, 19.0, 2.5)
    cuff = sd_box(16.5, 25.0, 6.5, 3.0, 1.5)
    hand = union(palm, thumb, cuff, *knuckles)
    canvas.paint(grown(hand, 1.0), (0, 0, 0))
    canvas.paint(hand, (255, 255, 255))
    # Creases between the curled fingers and where the thumb folds in.
    for i in range(3):
        crease_x = 12.5 + 4.0 * i
        canvas.paint(sd_box(crease_x, 11.0, 0.5, 2.5), (0, 0, 0))
    canvas.paint(sd_segment(10.0, 17.0, 12.5, 19.0, 0.5), (0, 0, 0))
    hot = (16, 16)
    return canvas, hot


# A 5 x 7 pixel font, just the letters the splash needs. '#' is ink.
GLYPHS = {
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "a": [".....", ".....", ".###.", "....#", ".####", "#...#", ".####"],
    "e": [".....", ".....", ".###.", "#...#", "#####", "#....", ".###."],
    "i": [".#.", "...", "##.", ".#.", ".#.", ".#.", "###"],
    "m": [".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#"],
    "n": [".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"],
    "r": [".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."],
    "t": [".#..", ".#..", "####", ".#..", ".#..", ".#..", "..##"],
    "u": [".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"],
}


def text_shape(text, left, top, cell, spacing=1):
    """Union of the font's cells, each a square `cell` pixels wide."""
    blocks = []
    x = left
    for char in text:
        rows = GLYPHS[char]
        for row, line in enumerate(rows):
            for col, mark in enumerate(line):
                if mark == "#":
                    cx = x + (col + 0.5) * cell
                    cy = top + (row + 0.5) * cell
                    blocks.append((cx, cy))
        x += (len(rows[0]) + spacing) * cell
    half = cell / 2.0

    def sdf(px, py):
        best = float("inf")
        for cx, cy in blocks:
            dx, dy = abs(px - cx) - half, abs(py - cy) - half
            if max(dx, dy) < best:          # a box can be no nearer than this
                best = min(best, math.hypot(max(dx, 0.0), max(dy, 0.0)) + min(max(dx, dy), 0.0))
        return best
    return sdf


def text_width(text, cell, spacing=1):
    return sum((len(GLYPHS[c][0]) + spacing) * cell for c in text) - spacing * cell


def splash():
    """Bitmap 143: name, a rainbow strip, swatches and the pipette."""
    width, height = 230, 80
    top_colour, bottom_colour = (255, 255, 255), (226, 233, 242)
    canvas = Canvas(width, height)
    # A distance of -1 everywhere covers the whole picture with the background.
    canvas.paint(lambda x, y: -1.0, lambda x, y: lerp_colour(top_colour, bottom_colour, y / height))

    # A hue strip along the bottom edge, above a thin dark line.
    strip_top = height - 9
    canvas.paint(sd_box(width / 2.0, strip_top + 4.5, width / 2.0, 4.5),
                 lambda x, y: hue_colour(x / width))
    canvas.paint(sd_box(width / 2.0, strip_top - 0.5, width / 2.0, 0.5), INK, 0.35)

    title, subtitle = "Huemira", "Tintara"
    title_cell, sub_cell = 4, 2
    title_left, title_top = 12, 9
    shape = text_shape(title, title_left, title_top, title_cell)
    title_width = text_width(title, title_cell)
    canvas.paint(lambda x, y: shape(x - 1.5, y - 1.5), (150, 162, 182), 0.45)
    canvas.paint(shape, lambda x, y: lerp_colour((34, 48, 72), (40, 120, 90), (x - title_left) / title_width))

    sub_top = title_top + 7 * title_cell + 8
    canvas.paint(text_shape(subtitle, title_left + 1, sub_top, sub_cell), (96, 110, 132))

    # Six web-safe swatches after the subtitle, flush with the end of the title.
    swatches = ((204, 51, 51), (255, 153, 0), (255, 204, 51), (51, 153, 102), (51, 102, 204), (153, 51, 153))
    step, side = 11, 9
    first = title_left + title_width - len(swatches) * step + (step - side)
    for i, colour in enumerate(swatches):
        box = sd_box(first + i * step + side / 2.0, sub_top + 7, side / 2.0, side / 2.0, 1.5)
        canvas.paint(grown(box, 1.0), INK, 0.7)
        canvas.paint(box, colour)

    # The pipette, letting a drop of the program's colour fall towards the strip.
    draw_pipette(canvas, (187, 55), (225, 17), 3.2, 1.3)
    canvas.paint(grown(drop(186.5, 64.5, 2.4), 1.0), INK, 0.8)
    canvas.paint(drop(186.5, 64.5, 2.4), LIQUID)
    return canvas


def about_icon(size):
    """Icon 177: the pipette over a colour wheel."""
    canvas = Canvas(size, size)
    if size <= 16:
        centre, radius, outline = 6.0, 5.0, 1.0
    else:
        outline = 1.0 if size <= 32 else 1.5
        centre, radius = size * 0.36, size * 0.31
    wheel = sd_circle(centre, size - centre, radius)

    def colour(x, y):
        angle = math.atan2(y - (size - centre), x - centre) / (2 * math.pi)
        distance = math.hypot(x - centre, y - (size - centre)) / radius
        return hue_colour(angle, saturation=0.25 + 0.65 * clamp(distance, 0.0, 1.0))
    canvas.paint(grown(wheel, outline), INK)
    canvas.paint(wheel, colour)
    if size <= 16:
        lattice_pipette(canvas, 14, -5)
    else:
        _, _, (tip, end, tube) = APP_ICON_LAYOUT[size]
        draw_pipette(canvas, tip, end, tube, outline)
    return canvas


def about_picture():
    """Picture 135 (left of the about box, 30 x 75 dialog units): a hue column, the
    pipette above it and the program's swatches below."""
    width, height = 60, 150
    canvas = Canvas(width, height)
    canvas.paint(lambda x, y: -1.0, lambda x, y: lerp_colour((252, 253, 255), (214, 224, 238), y / height))
    canvas.paint(sd_box(10.5, height / 2.0, 4.5, height / 2.0 - 8, 2.0),
                 lambda x, y: hue_colour((y - 8) / (height - 16)))
    swatches = ((204, 51, 51), (255, 153, 0), (51, 153, 102), (51, 102, 204))
    for i, colour in enumerate(swatches):
        box = sd_box(38.5, 88.5 + i * 14, 8.0, 5.5, 1.5)
        canvas.paint(grown(box, 1.0), INK, 0.7)
        canvas.paint(box, colour)
    draw_pipette(canvas, (26, 66), (54, 12), 3.0, 1.2)
    canvas.paint(grown(drop(25.5, 76.5, 2.4), 1.0), INK, 0.8)
    canvas.paint(drop(25.5, 76.5, 2.4), LIQUID)
    return canvas


def background_picture():
    """Picture 269: a quiet band of soft stripes in the program's colours."""
    width, height = 192, 48
    canvas = Canvas(width, height)

    def colour(x, y):
        wave = 0.5 + 0.5 * math.sin(x / 11.0 + math.sin(y / 9.0) * 1.7)
        return lerp_colour((232, 238, 246), (205, 226, 214), wave * (1.0 - y / (height * 1.6)))
    canvas.paint(lambda x, y: -1.0, colour)
    return canvas


def solid(width, height, colour):
    canvas = Canvas(width, height)
    canvas.paint(lambda x, y: -1.0, colour)
    return canvas


# The UI tests' sample pictures, one colour each so a test can tell which one was drawn.
SAMPLE_COLOURS = {"jpg": (200, 40, 120), "gif": (30, 160, 90), "bmp": (40, 90, 210)}


# --------------------------------------------------------------------------- file formats

def dib_32(canvas):
    """BITMAPINFOHEADER + bottom-up BGRA + AND mask, as icons and cursors hold them."""
    w, h = canvas.width, canvas.height
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = bytearray()
    mask = bytearray()
    mask_row_bytes = ((w + 31) // 32) * 4
    for y in range(h - 1, -1, -1):
        row_bits = bytearray(mask_row_bytes)
        for x in range(w):
            r, g, b, a = canvas.rgba_bytes(y * w + x)
            if a == 0:
                r = g = b = 0
            colour += bytes((b, g, r, a))
            if a < 128:
                row_bits[x // 8] |= 0x80 >> (x % 8)
        mask += row_bits
    return header + bytes(colour) + bytes(mask)


def icon_file(images, kind=1, hotspots=None):
    """ICO (kind 1) or CUR (kind 2) holding the given canvases."""
    entries = bytearray()
    blobs = bytearray()
    offset = 6 + 16 * len(images)
    for i, canvas in enumerate(images):
        blob = dib_32(canvas)
        if kind == 1:
            field1, field2 = 1, 32                    # planes, bits per pixel
        else:
            field1, field2 = hotspots[i]              # hot spot x, y
        entries += struct.pack("<BBBBHHII", canvas.width % 256, canvas.height % 256, 0, 0,
                               field1, field2, len(blob), offset)
        blobs += blob
        offset += len(blob)
    return struct.pack("<HHH", 0, kind, len(images)) + bytes(entries) + bytes(blobs)


def bmp_24(canvas):
    w, h = canvas.width, canvas.height
    row_bytes = (w * 3 + 3) // 4 * 4
    pixels = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray()
        for x in range(w):
            r, g, b, _ = canvas.rgba_bytes(y * w + x)
            row += bytes((b, g, r))
        row += bytes(row_bytes - len(row))
        pixels += row
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return head + info + bytes(pixels)


# --------------------------------------------------------------------------- JPEG

# The example tables of the JPEG standard (Annex K): quantisation at quality 50 and the
# Huffman code lengths and values for DC and AC coefficients, luminance then chrominance.
JPEG_LUMA_Q = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55,
               14, 13, 16, 24, 40, 57, 69, 56, 14, 17, 22, 29, 51, 87, 80, 62,
               18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
               49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
JPEG_CHROMA_Q = [17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
                 24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99] + [99] * 32
DC_LUMA = ([0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0], list(range(12)))
DC_CHROMA = ([0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0], list(range(12)))
AC_LUMA = ([0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d], bytes.fromhex(
    "01020300041105122131410613516107227114328191a1082342b1c11552d1f02433627282090a161718191a"
    "25262728292a3435363738393a434445464748494a535455565758595a636465666768696a737475767778797a"
    "838485868788898a92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9ca"
    "d2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4f5f6f7f8f9fa"))
AC_CHROMA = ([0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77], bytes.fromhex(
    "000102031104052131061241510761711322328108144291a1b1c109233352f0156272d10a162434e125f1"
    "1718191a262728292a35363738393a434445464748494a535455565758595a636465666768696a7374757677"
    "78797a82838485868788898a92939495969798999aa2a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6"
    "c7c8c9cad2d3d4d5d6d7d8d9dae2e3e4e5e6e7e8e9eaf2f3f4f5f6f7f8f9fa"))
# Coefficient order: along the anti-diagonals, alternating direction.
ZIGZAG = sorted(range(64), key=lambda i: (i // 8 + i % 8, (i // 8) if (i // 8 + i % 8) % 2 else (i % 8)))
DCT_COS = [[math.cos((2 * x + 1) * u * math.pi / 16) * (math.sqrt(0.5) if u == 0 else 1.0)
            for x in range(8)] for u in range(8)]


def huffman_codes(table):
    """(code, length) per symbol from the code lengths, as the standard builds them."""
    counts, symbols = table
    codes, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(counts[length - 1]):
            codes[symbols[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


class BitWriter:
    def __init__(self):
        self.out, self.acc, self.bits = bytearray(), 0, 0

    def put(self, value, length):
        self.acc = (self.acc << length) | (value & ((1 << length) - 1))
        self.bits += length
        while self.bits >= 8:
            byte = (self.acc >> (self.bits - 8)) & 0xFF
            self.out.append(byte)
            if byte == 0xFF:
                self.out.append(0)              # a data 0xFF is followed by a stuffed zero
            self.bits -= 8

    def flush(self):
        if self.bits:
            pad = 8 - self.bits
            self.put((1 << pad) - 1, pad)       # the last byte is filled with one bits


def scaled_quant(table, quality):
    scale = 5000 // quality if quality < 50 else 200 - 2 * quality
    return [clamp((q * scale + 50) // 100, 1, 255) for q in table]


def fdct(block):
    """The 8 x 8 forward DCT as two passes of the 1-D transform (rows, then columns)."""
    rows = [[sum(block[y * 8 + x] * DCT_COS[u][x] for x in range(8)) for u in range(8)] for y in range(8)]
    return [0.25 * sum(rows[y][u] * DCT_COS[v][y] for y in range(8)) for v in range(8) for u in range(8)]


def magnitude(value):
    """Bit count and bits of a coefficient as JPEG codes it."""
    size = abs(value).bit_length()
    return size, (value if value >= 0 else value + (1 << size) - 1)


def jpeg(canvas, quality=90):
    """A baseline JPEG, YCbCr without subsampling."""
    w, h = canvas.width, canvas.height
    quants = [scaled_quant(JPEG_LUMA_Q, quality), scaled_quant(JPEG_CHROMA_Q, quality)]
    dc_codes = [huffman_codes(DC_LUMA), huffman_codes(DC_CHROMA)]
    ac_codes = [huffman_codes(AC_LUMA), huffman_codes(AC_CHROMA)]
    planes = [[0.0] * (w * h) for _ in range(3)]
    for i in range(w * h):
        r, g, b, _ = canvas.rgba_bytes(i)
        planes[0][i] = 0.299 * r + 0.587 * g + 0.114 * b - 128
        planes[1][i] = -0.168736 * r - 0.331264 * g + 0.5 * b
        planes[2][i] = 0.5 * r - 0.418688 * g - 0.081312 * b
    bits = BitWriter()
    previous_dc = [0, 0, 0]
    for by in range(0, h, 8):
        for bx in range(0, w, 8):
            for c in range(3):
                table = 0 if c == 0 else 1
                block = [planes[c][min(by + y, h - 1) * w + min(bx + x, w - 1)]
                         for y in range(8) for x in range(8)]
                coeffs = fdct(block)
                q = [int(round(coeffs[ZIGZAG[k]] / quants[table][ZIGZAG[k]])) for k in range(64)]
                diff = q[0] - previous_dc[c]
                previous_dc[c] = q[0]
                size, value = magnitude(diff)
                bits.put(*dc_codes[table][size])
                bits.put(value, size)
                run = 0
                for k in range(1, 64):
                    if q[k] == 0:
                        run += 1
                        continue
                    while run > 15:
                        bits.put(*ac_codes[table][0xF0])
                        run -= 16
                    size, value = magnitude(q[k])
                    bits.put(*ac_codes[table][(run << 4) | size])
                    bits.put(value, size)
                    run = 0
                if run:
                    bits.put(*ac_codes[table][0x00])
    bits.flush()

    def segment(marker, payload):
        return struct.pack(">HH", marker, len(payload) + 2) + payload

    out = bytearray(b"\xFF\xD8")
    out += segment(0xFFE0, b"JFIF\x00\x01\x01\x01\x00\x60\x00\x60\x00\x00")   # 96 dpi
    for t in range(2):
        out += segment(0xFFDB, bytes([t]) + bytes(quants[t][ZIGZAG[k]] for k in range(64)))
    out += segment(0xFFC0, struct.pack(">BHHB", 8, h, w, 3) + bytes([1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1]))
    for cls, t, table in ((0, 0, DC_LUMA), (1, 0, AC_LUMA), (0, 1, DC_CHROMA), (1, 1, AC_CHROMA)):
        out += segment(0xFFC4, bytes([(cls << 4) | t]) + bytes(table[0]) + bytes(table[1]))
    out += segment(0xFFDA, bytes([3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0]))
    out += bits.out + b"\xFF\xD9"
    return bytes(out)


# --------------------------------------------------------------------------- GIF

def gif(canvas):
    """A GIF of at most 128 colours: LZW with a clear code before the table would grow, so
    every code stays 8 bits wide and no dictionary is needed."""
    w, h = canvas.width, canvas.height
    palette, indices = [], []
    for i in range(w * h):
        rgb = canvas.rgba_bytes(i)[:3]
        if rgb not in palette:
            palette.append(rgb)
        indices.append(palette.index(rgb))
    if len(palette) > 128:
        raise ValueError("too many colours for this GIF writer")
    palette += [(0, 0, 0)] * (128 - len(palette))
    min_code = 7
    clear, end = 1 << min_code, (1 << min_code) + 1
    codes = []
    for n, index in enumerate(indices):
        if n % 120 == 0:
            codes.append(clear)         # 120 codes after a clear stay below 256: width 8
        codes.append(index)
    codes.append(end)
    data = bytes(codes)                 # 8-bit codes are whole bytes, least significant first
    blocks = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        blocks += bytes([len(chunk)]) + chunk
    head = b"GIF89a" + struct.pack("<HHBBB", w, h, 0xF6, 0, 0)
    colours = b"".join(bytes(c) for c in palette)
    image = b"\x2C" + struct.pack("<HHHHB", 0, 0, w, h, 0) + bytes([min_code]) + bytes(blocks) + b"\x00"
    return head + colours + image + b"\x3B"


def write(name, data, directory=OUT_DIR):
    """Writes beside the target and moves into place, so a broken run leaves the old picture."""
    path = os.path.join(directory, name)
    temporary = path + ".tmp"
    with open(temporary, "wb") as out:
        out.write(data)
    os.replace(temporary, path)
    print("wrote", os.path.normpath(path), len(data), "bytes")


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    write("tintara.ico", icon_file([app_icon(16), app_icon(32), app_icon(48)]))
    write("tray.ico", icon_file([tray_icon(16), tray_icon(32)]))
    pick, pick_hot = pick_cursor()
    write("pick.cur", icon_file([pick], kind=2, hotspots=[pick_hot]))
    hand, hand_hot = hand_cursor()
    write("hand.cur", icon_file([hand], kind=2, hotspots=[hand_hot]))
    write("splash.bmp", bmp_24(splash()))
    write("about.ico", icon_file([about_icon(16), about_icon(32), about_icon(48)]))
    write("about.bmp", bmp_24(about_picture()))
    write("background.jpg", jpeg(background_picture()))
    os.makedirs(TEST_DATA_DIR, exist_ok=True)
    writers = {"jpg": jpeg, "gif": gif, "bmp": bmp_24}
    for extension, colour in SAMPLE_COLOURS.items():
        write("sample." + extension, writers[extension](solid(48, 32, colour)), TEST_DATA_DIR)


if __name__ == "__main__":
    main()
