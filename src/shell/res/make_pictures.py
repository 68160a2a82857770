#!/usr/bin/env python3
"""Draws the shell's pictures: the application icon, the eight toolbar
bitmaps, the address icon, the page icon and the about picture.

Run from this folder:  python3 make_pictures.py
Writes app.ico, tb1.bmp .. tb8.bmp, address.ico, page.ico and about.jpg
(the JPEG through ImageMagick's convert). Standard library only.

The toolbar pictures, the address icon and the about picture are drawn
anew at the size of each display scale the program is made for (100, 125,
150 and 200 %), so that no scale shows a stretched bitmap: tbN.bmp at 24
pixels and tbN_30.bmp, tbN_36.bmp, tbN_48.bmp; address.ico holds 16, 20,
24 and 32 pixels; about.jpg is 53 pixels, about_66.jpg, about_80.jpg and
about_106.jpg the others.
"""
import math
import os
import struct
import subprocess

MAGENTA = (255, 0, 255)


# --- shapes: each is a function (x, y) -> bool in picture coordinates ------

def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r1, r2, a0=0.0, a1=360.0):
    """Ring between radii r1 < r2, limited to angles a0..a1 (degrees,
    counter-clockwise from the positive x axis, y pointing up)."""
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        if d < r1 or d > r2:
            return False
        a = math.degrees(math.atan2(cy - y, x - cx)) % 360.0
        if a0 <= a1:
            return a0 <= a <= a1
        return a >= a0 or a <= a1
    return inside


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def polygon(points):
    def inside(x, y):
        n = len(points)
        c = False
        j = n - 1
        for i in range(n):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                c = not c
            j = i
        return c
    return inside


def segment(x0, y0, x1, y1, w):
    def inside(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = ((x - x0) * dx + (y - y0) * dy) / float(dx * dx + dy * dy)
        t = max(0.0, min(1.0, t))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (w / 2.0) ** 2
    return inside


def rounded(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def scaled(shape, s):
    return lambda x, y: shape(x / s, y / s)


# --- rendering -------------------------------------------------------------

def render(size, layers, samples=4):
    """Returns rows of (r, g, b, coverage 0..1); layers are (shape, colour),
    later layers on top."""
    w, h = size
    out = []
    for py in range(h):
        row = []
        for px in range(w):
            acc = [0.0, 0.0, 0.0]
            hits = 0
            for sy in range(samples):
                for sx in range(samples):
                    x = px + (sx + 0.5) / samples
                    y = py + (sy + 0.5) / samples
                    colour = None
                    for shape, c in layers:
                        if shape(x, y):
                            colour = c
                    if colour is not None:
                        hits += 1
                        for k in range(3):
                            acc[k] += colour[k]
            n = samples * samples
            if hits:
                row.append((acc[0] / hits, acc[1] / hits, acc[2] / hits, hits / float(n)))
            else:
                row.append((0, 0, 0, 0.0))
        out.append(row)
    return out


def hard(pixels, background):
    """Opaque pixels without blending: covered pixels keep their colour,
    the rest take the background (for bitmaps with a colour key)."""
    rows = []
    for row in pixels:
        r2 = []
        for r, g, b, a in row:
            if a >= 0.5:
                r2.append((int(round(r)), int(round(g)), int(round(b))))
            else:
                r2.append(background)
        rows.append(r2)
    return rows


# --- file writers -----------------------------------------------------------

def bmp24(rows):
    h = len(rows)
    w = len(rows[0])
    stride = (w * 3 + 3) & ~3
    data = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (stride - len(line))
        data += line
    header = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    filehead = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 14 + 40)
    return filehead + header + data


def mask_rows(pixels):
    """AND mask, bottom-up, 1 = transparent, rows padded to 32 bits."""
    h = len(pixels)
    w = len(pixels[0])
    stride = ((w + 31) // 32) * 4
    data = bytearray()
    for row in reversed(pixels):
        line = bytearray(stride)
        for x, p in enumerate(row):
            if p[3] < 0.5:
                line[x // 8] |= 0x80 >> (x % 8)
        data += line
    return data


def icon_image_32(pixels):
    h = len(pixels)
    w = len(pixels[0])
    xor = bytearray()
    for row in reversed(pixels):
        for r, g, b, a in row:
            xor += bytes((int(round(b * a)) if a < 1 else int(round(b)),
                          int(round(g * a)) if a < 1 else int(round(g)),
                          int(round(r * a)) if a < 1 else int(round(r)),
                          int(round(a * 255))))
    andm = mask_rows(pixels)
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(xor) + len(andm), 0, 0, 0, 0)
    return header + xor + andm, 32, 0


def palette_256():
    pal = []
    for r in range(6):
        for g in range(6):
            for b in range(6):
                pal.append((r * 51, g * 51, b * 51))
    for i in range(40):
        v = int(round(i * 255 / 39.0))
        pal.append((v, v, v))
    return pal


def icon_image_8(pixels):
    pal = palette_256()
    h = len(pixels)
    w = len(pixels[0])
    stride = (w + 3) & ~3
    xor = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for r, g, b, a in row:
            if a < 0.5:
                line.append(0)
                continue
            best = min(range(len(pal)),
                       key=lambda i: (pal[i][0] - r) ** 2 + (pal[i][1] - g) ** 2 + (pal[i][2] - b) ** 2)
            line.append(best)
        line += b"\0" * (stride - len(line))
        xor += line
    andm = mask_rows(pixels)
    palbytes = bytearray()
    for r, g, b in pal:
        palbytes += bytes((b, g, r, 0))
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 8, 0, len(xor) + len(andm), 0, 0, 256, 0)
    return header + palbytes + xor + andm, 8, 0


def ico(images):
    """images: list of (width, height, (data, bpp, colours))."""
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    blobs = []
    for w, h, (data, bpp, colours) in images:
        out += struct.pack("<BBBBHHII", w % 256, h % 256, colours, 0, 1, bpp, len(data), offset)
        offset += len(data)
        blobs.append(data)
    for b in blobs:
        out += b
    return bytes(out)


# --- the pictures -------------------------------------------------------------

BLUE = (32, 96, 192)
DARKBLUE = (16, 56, 128)
GREEN = (24, 150, 56)
DARKGREEN = (12, 100, 32)
RED = (200, 32, 32)
WHITE = (255, 255, 255)
YELLOW = (248, 200, 40)
BROWN = (150, 80, 40)
GREY = (96, 96, 96)
LIGHTBLUE = (170, 210, 250)


def app_icon_layers(s):
    """A blue rounded square holding a white browser window with two tabs."""
    k = s / 48.0
    def sc(shape):
        return scaled(shape, k)
    return [
        (sc(rounded(1, 1, 47, 47, 9)), DARKBLUE),
        (sc(rounded(3, 3, 45, 45, 8)), BLUE),
        (sc(rect(8, 13, 22, 19)), LIGHTBLUE),
        (sc(rect(23, 13, 37, 19)), WHITE),
        (sc(rect(8, 19, 40, 38)), WHITE),
        (sc(rect(12, 24, 36, 27)), BLUE),
        (sc(rect(12, 30, 30, 33)), LIGHTBLUE),
    ]


def arrow(direction):
    """A thick green arrow pointing left (-1) or right (+1) on 24 x 24."""
    pts = [(3, 12), (11, 4), (11, 8.5), (21, 8.5), (21, 15.5), (11, 15.5), (11, 20)]
    if direction > 0:
        pts = [(24 - x, y) for x, y in pts]
    return [(polygon(pts), DARKGREEN), (shrink(polygon(pts), 12, 12, 0.78), GREEN)]


def shrink(shape, cx, cy, f):
    return lambda x, y: shape(cx + (x - cx) / f, cy + (y - cy) / f)


def stop_layers():
    oct_pts = []
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        oct_pts.append((12 + 10 * math.cos(a), 12 + 10 * math.sin(a)))
    return [(polygon(oct_pts), (140, 16, 16)),
            (shrink(polygon(oct_pts), 12, 12, 0.85), RED),
            (segment(8, 8, 16, 16, 3), WHITE),
            (segment(16, 8, 8, 16, 3), WHITE)]


def refresh_layers():
    return [(ring(12, 12, 5, 9, 120, 60), GREEN),
            (polygon([(13, 1), (21, 6.5), (13, 11)]), GREEN)]


def home_layers():
    return [(polygon([(12, 2), (23, 12), (1, 12)]), RED),
            (rect(4, 12, 20, 22), YELLOW),
            (rect(10, 15, 14, 22), BROWN),
            (rect(16, 4, 19, 9), GREY)]


def search_layers():
    return [(segment(15, 15, 21, 21, 4), BROWN),
            (circle(10, 10, 8), DARKBLUE),
            (circle(10, 10, 5.5), LIGHTBLUE)]


def cart_layers():
    return [(segment(1, 4, 5, 4, 2), GREY),
            (segment(5, 4, 8, 16, 2), GREY),
            (polygon([(6, 6), (22, 6), (19, 14), (8, 14)]), BLUE),
            (segment(8, 16, 20, 16, 2), GREY),
            (circle(10, 20, 2), GREY),
            (circle(18, 20, 2), GREY)]


def info_layers():
    return [(circle(12, 12, 10.5), DARKBLUE),
            (circle(12, 12, 9), BLUE),
            (circle(12, 7, 1.8), WHITE),
            (rect(10.5, 10, 13.5, 18), WHITE)]


def address_layers():
    """A small globe for the address bar (16 x 16)."""
    return [(circle(8, 8, 7.5), DARKBLUE),
            (circle(8, 8, 6.5), LIGHTBLUE),
            (polygon([(4, 4), (8, 3), (9, 6), (6, 9), (4, 8)]), GREEN),
            (polygon([(9, 9), (13, 8), (12, 12), (9, 13)]), GREEN)]


def page_layers():
    """A sheet with a folded corner and a blue band (48 x 48)."""
    return [(polygon([(8, 2), (32, 2), (42, 12), (42, 46), (8, 46)]), GREY),
            (polygon([(9.5, 3.5), (31, 3.5), (40.5, 13), (40.5, 44.5), (9.5, 44.5)]), WHITE),
            (polygon([(31, 3.5), (31, 13), (40.5, 13)]), (200, 200, 200)),
            (rect(14, 18, 36, 23), BLUE),
            (rect(14, 27, 36, 29), GREY),
            (rect(14, 32, 32, 34), GREY),
            (rect(14, 37, 34, 39), GREY)]


def about_layers():
    """Three overlapping tabs over a page (53 x 53)."""
    return [(rect(0, 0, 53, 53), (236, 240, 248)),
            (polygon([(2, 20), (6, 8), (20, 8), (24, 20)]), (180, 190, 210)),
            (polygon([(16, 20), (20, 8), (34, 8), (38, 20)]), (150, 170, 205)),
            (polygon([(30, 20), (34, 6), (48, 6), (52, 20)]), BLUE),
            (rect(2, 20, 51, 50), BLUE),
            (rect(5, 23, 48, 47), WHITE),
            (rect(9, 28, 40, 31), BLUE),
            (rect(9, 35, 44, 37), GREY),
            (rect(9, 41, 36, 43), GREY)]


# Sizes of the pictures at 100, 125, 150 and 200 %: the designed size times
# the scale, rounded (the about picture's 795 twips are 79.5 pixels at 150 %).
TOOLBAR_SIZES = (24, 30, 36, 48)
ADDRESS_SIZES = (16, 20, 24, 32)
ABOUT_SIZES = (53, 66, 80, 106)


def at_size(layers, designed, size):
    """Layers drawn in designed-size coordinates, for a picture of size."""
    if size == designed:
        return layers
    k = size / float(designed)
    return [(scaled(shape, k), colour) for shape, colour in layers]


def sized_name(stem, ext, size, designed):
    """tb1.bmp at the designed size, tb1_36.bmp at 36 pixels."""
    if size == designed:
        return "%s.%s" % (stem, ext)
    return "%s_%d.%s" % (stem, size, ext)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    os.chdir(here)

    images = []
    for s in (16, 24, 32, 48):
        images.append((s, s, icon_image_32(render((s, s), app_icon_layers(s)))))
    with open("app.ico", "wb") as f:
        f.write(ico(images))

    toolbar = [arrow(-1), arrow(+1), stop_layers(), refresh_layers(), home_layers(),
               search_layers(), cart_layers(), info_layers()]
    for i, layers in enumerate(toolbar, 1):
        for s in TOOLBAR_SIZES:
            with open(sized_name("tb%d" % i, "bmp", s, 24), "wb") as f:
                f.write(bmp24(hard(render((s, s), at_size(layers, 24, s)), MAGENTA)))

    with open("address.ico", "wb") as f:
        f.write(ico([(s, s, icon_image_32(render((s, s), at_size(address_layers(), 16, s))))
                     for s in ADDRESS_SIZES]))

    with open("page.ico", "wb") as f:
        f.write(ico([(48, 48, icon_image_8(render((48, 48), page_layers())))]))

    for s in ABOUT_SIZES:
        with open("about.bmp.tmp", "wb") as f:
            f.write(bmp24(hard(render((s, s), at_size(about_layers(), 53, s)), WHITE)))
        subprocess.check_call(["convert", "bmp:about.bmp.tmp", "-quality", "92",
                               sized_name("about", "jpg", s, 53)])
        os.remove("about.bmp.tmp")


if __name__ == "__main__":
    main()
