#!/usr/bin/env python3
"""Draws the maker's logo shown in the about dialog and writes res/logo.bmp.

The picture is 190 x 110 pixels, 8 bits per pixel with a 256-colour
palette, stored as an uncompressed bottom-up BMP: a calendar page on the
left and the maker's name, Marrok Software, in a small pixel font on the
right. Only the
standard library is used; run it again after changing a shape.
"""

import os
import struct

WIDTH, HEIGHT = 190, 110

# Palette indices of the named colours; the rest of the 256 entries hold
# the blue ramp the lettering is shaded with.
PALETTE = [
    (192, 192, 192),  # 0 background, the picture box's light grey
    (0, 0, 0),        # 1 outline
    (255, 255, 255),  # 2 page
    (176, 32, 40),    # 3 page header
    (96, 96, 96),     # 4 binding rings
    (128, 128, 128),  # 5 shadow
    (210, 210, 218),  # 6 day cells
    (24, 72, 168),    # 7 today's cell
    (64, 64, 64),     # 8 tagline
    (224, 96, 96),    # 9 header highlight
]
RAMP_START = len(PALETTE)
RAMP_LENGTH = 256 - RAMP_START
for i in range(RAMP_LENGTH):
    f = i / (RAMP_LENGTH - 1)
    PALETTE.append((int(40 + 30 * f), int(90 + 60 * f), int(200 + 40 * f)))

# 5 x 7 glyphs of the word, one string per row, '#' set.
BIG_GLYPHS = {
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "r": [".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."],
    "k": ["#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "o": [".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."],
    "l": [".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "v": [".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "a": [".....", ".....", ".###.", "....#", ".####", "#...#", ".####"],
    "n": [".....", ".....", "####.", "#...#", "#...#", "#...#", "#...#"],
    "e": [".....", ".....", ".###.", "#...#", "#####", "#....", ".###."],
}

# 3 x 5 capitals for the tagline.
SMALL_GLYPHS = {
    "D": ["##.", "#.#", "#.#", "#.#", "##."],
    "A": [".#.", "#.#", "###", "#.#", "#.#"],
    "T": ["###", ".#.", ".#.", ".#.", ".#."],
    "E": ["###", "#..", "##.", "#..", "###"],
    "C": [".##", "#..", "#..", "#..", ".##"],
    "L": ["#..", "#..", "#..", "#..", "###"],
    "U": ["#.#", "#.#", "#.#", "#.#", "###"],
    "O": [".#.", "#.#", "#.#", "#.#", ".#."],
    "R": ["##.", "#.#", "##.", "#.#", "#.#"],
    "S": [".##", "#..", ".#.", "..#", "##."],
    "F": ["###", "#..", "##.", "#..", "#.."],
    "W": ["#.#", "#.#", "#.#", "###", "#.#"],
    " ": ["...", "...", "...", "...", "..."],
}


def new_canvas():
    return [[0] * WIDTH for _ in range(HEIGHT)]


def fill(canvas, x0, y0, x1, y1, colour):
    """Fills the rectangle with corners (x0, y0) and (x1, y1), both included."""
    for y in range(max(y0, 0), min(y1, HEIGHT - 1) + 1):
        for x in range(max(x0, 0), min(x1, WIDTH - 1) + 1):
            canvas[y][x] = colour


def outline(canvas, x0, y0, x1, y1, colour):
    fill(canvas, x0, y0, x1, y0, colour)
    fill(canvas, x0, y1, x1, y1, colour)
    fill(canvas, x0, y0, x0, y1, colour)
    fill(canvas, x1, y0, x1, y1, colour)


def draw_calendar(canvas):
    left, top, right, bottom = 12, 16, 71, 95
    fill(canvas, left + 3, top + 3, right + 3, bottom + 3, 5)  # drop shadow
    fill(canvas, left, top, right, bottom, 2)
    fill(canvas, left, top, right, top + 15, 3)
    fill(canvas, left + 1, top + 1, right - 1, top + 2, 9)
    outline(canvas, left, top, right, bottom, 1)
    for ring_x in (left + 14, right - 14):  # binding rings over the header
        fill(canvas, ring_x - 1, top - 5, ring_x + 1, top + 5, 4)
        fill(canvas, ring_x, top - 4, ring_x, top + 4, 1)
    # Five weeks of seven days; the third Wednesday is marked.
    for week in range(5):
        for day in range(7):
            x = left + 4 + day * 8
            y = top + 21 + week * 11
            colour = 7 if (week, day) == (2, 3) else 6
            fill(canvas, x, y, x + 5, y + 7, colour)


def draw_word(canvas, text, x, y, scale):
    height = 7 * scale
    for glyph in text:
        rows = BIG_GLYPHS[glyph]
        for gy, row in enumerate(rows):
            for gx, bit in enumerate(row):
                if bit != "#":
                    continue
                for sy in range(scale):
                    py = y + gy * scale + sy
                    shade = RAMP_START + (py - y) * (RAMP_LENGTH - 1) // (height - 1)
                    px = x + gx * scale
                    fill(canvas, px + 1, py + 1, px + scale, py + 1, 5)  # shadow one pixel down-right
                    fill(canvas, px, py, px + scale - 1, py, shade)
        x += 6 * scale


def draw_tagline(canvas, text, x, y):
    for glyph in text:
        for gy, row in enumerate(SMALL_GLYPHS[glyph]):
            for gx, bit in enumerate(row):
                if bit == "#":
                    canvas[y + gy][x + gx] = 8
        x += 4


def bmp_bytes(canvas):
    row_size = (WIDTH + 3) // 4 * 4
    pixel_bytes = bytearray()
    for row in reversed(canvas):  # BMP rows run bottom-up
        pixel_bytes += bytes(row) + bytes(row_size - WIDTH)
    palette_bytes = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette_bytes)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixel_bytes), 0, 0, offset)
    info_header = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 8, 0, len(pixel_bytes), 3780, 3780, 256, 0)
    return file_header + info_header + palette_bytes + bytes(pixel_bytes)


def main():
    assert len(PALETTE) == 256
    canvas = new_canvas()
    draw_calendar(canvas)
    draw_word(canvas, "Marrok", 86, 36, 2)
    draw_tagline(canvas, "SOFTWARE", 104, 60)
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "logo.bmp")
    with open(path, "wb") as out:
        out.write(bmp_bytes(canvas))


if __name__ == "__main__":
    main()
