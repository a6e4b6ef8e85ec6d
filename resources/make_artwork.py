#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's artwork: the about window's GIF pictures (emblem, word mark, envelope, globe)
# and the application icon as PNG at every hicolor size. Standard library only; same bytes every run.
"""Draws Pasmik's pictures and writes them next to this script.

    python3 resources/make_artwork.py           # (re)writes the pictures
    python3 resources/make_artwork.py --check   # fails when a committed picture differs
                                                # or a GIF breaks the required structure
"""

import math
import pathlib
import struct
import sys
import zlib

HERE = pathlib.Path(__file__).resolve().parent

WHITE = (0xFF, 0xFF, 0xFF)
BLACK = (0x00, 0x00, 0x00)

# Colours shared by the pictures (resistor bands as the calculator paints them).
BAND_BROWN = (0x80, 0x40, 0x00)
BAND_BLACK = (0x10, 0x10, 0x10)
BAND_RED = (0xE0, 0x10, 0x10)
BAND_GOLD = (0xD4, 0xA0, 0x17)
RESISTOR_BODY = (0xE6, 0xC8, 0x8C)
RESISTOR_BODY_LIGHT = (0xF4, 0xDE, 0xB0)
LEAD = (0xA8, 0xA8, 0xA8)


# ---------------------------------------------------------------------------------------------
# Shapes: a picture is a list of primitives painted in order; a sample takes the colour of the
# last primitive that covers it. Coordinates are in the picture's own units.


def rect(x0, y0, x1, y1, colour):
    return lambda x, y: colour if x0 <= x < x1 and y0 <= y < y1 else None


def disc(cx, cy, r, colour):
    return lambda x, y: colour if (x - cx) ** 2 + (y - cy) ** 2 <= r * r else None


def ring(cx, cy, r_in, r_out, colour):
    def f(x, y):
        d = (x - cx) ** 2 + (y - cy) ** 2
        return colour if r_in * r_in <= d <= r_out * r_out else None

    return f


def segment(ax, ay, bx, by, half_width, colour):
    """A straight stroke with square-ish ends (distance to the segment)."""
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy

    def f(x, y):
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        px, py = ax + t * dx - x, ay + t * dy - y
        return colour if px * px + py * py <= half_width * half_width else None

    return f


def clipped(shape, clip):
    """`shape` only where the primitive `clip` covers the sample too."""
    return lambda x, y: shape(x, y) if clip(x, y) is not None else None


def rounded_rect(x0, y0, x1, y1, r, colour):
    """A rectangle whose four corners are cut to quarter circles of radius r."""

    def f(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return None
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return colour if (x - cx) ** 2 + (y - cy) ** 2 <= r * r else None

    return f


def paint(shapes, width, height, scale=1.0, samples=1, background=WHITE):
    """Rows of RGB tuples; `scale` pixels per unit, `samples` x `samples` per pixel averaged."""
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) / scale
                    y = (py + (sy + 0.5) / samples) / scale
                    colour = background
                    for shape in reversed(shapes):
                        hit = shape(x, y)
                        if hit is not None:
                            colour = hit
                            break
                    for i in range(3):
                        acc[i] += colour[i]
            n = samples * samples
            row.append(tuple((c + n // 2) // n for c in acc))
        rows.append(row)
    return rows


# ---------------------------------------------------------------------------------------------
# The about window's pictures. Pure white is the see-through colour of the emblem, the word mark
# and the globe, so none of them uses it inside the artwork itself.


def emblem():
    """60 x 60: a navy medal with a gold rim carrying a four-band resistor."""
    c = 30.0
    shapes = [disc(c, c, 29.6, (0x14, 0x22, 0x5C))]
    # vertical shading of the medal's face, in eight steps
    for i in range(8):
        shade = (0x36 - 3 * i, 0x5E - 6 * i, 0xB4 - 8 * i)
        shapes.append(clipped(rect(0, 4 + 7 * i, 60, 11 + 7 * i, shade), disc(c, c, 25.5, True)))
    shapes += [
        ring(c, c, 25.5, 27.6, BAND_GOLD),
        ring(c, c, 27.6, 28.4, (0xF0, 0xD0, 0x60)),
        # the resistor: leads, body with rounded ends, four bands, a highlight
        rect(5, 29, 55, 32, LEAD),
        rect(5, 29, 55, 30, (0xD8, 0xD8, 0xD8)),
        rounded_rect(15, 22, 45, 39, 5, RESISTOR_BODY),
        rounded_rect(17, 23, 43, 26, 1.5, RESISTOR_BODY_LIGHT),
        rect(20, 22, 23, 39, BAND_BROWN),
        rect(26, 22, 29, 39, BAND_BLACK),
        rect(32, 22, 35, 39, BAND_RED),
        rect(39, 22, 41, 39, BAND_GOLD),
        # three small stars above the resistor and a bar below it, in the rim's gold
        disc(30, 11, 1.6, (0xF0, 0xD0, 0x60)),
        disc(22, 13, 1.1, (0xF0, 0xD0, 0x60)),
        disc(38, 13, 1.1, (0xF0, 0xD0, 0x60)),
        rect(20, 46, 40, 48, (0xF0, 0xD0, 0x60)),
    ]
    return paint(shapes, 60, 60)


def word_mark():
    """143 x 57: "Pasmik" in black squared lettering over a small resistor."""
    t = 5  # stroke
    top, xh, base = 6, 18, 40  # cap top, x-height top, baseline (exclusive)
    glyphs = []

    def letter_p(x):
        return [
            rect(x, top, x + t, base, BLACK),
            rounded_rect(x, top, x + 19, top + 20, 4, BLACK),
        ], [rounded_rect(x + t, top + t, x + 19 - t, top + 20 - t, 1, WHITE)], 19

    def letter_a(x):
        return [
            rounded_rect(x, xh, x + 17, base, 4, BLACK),
        ], [
            rect(x, xh + t, x + 17 - t, xh + t + 3, WHITE),
            rounded_rect(x + t, xh + t + 3 + t - 2, x + 17 - t, base - t, 1, WHITE),
        ], 17

    def letter_s(x):
        w, mid = 16, xh + 9
        return [rounded_rect(x, xh, x + w, base, 4, BLACK)], [
            rect(x + t, xh + t, x + w, mid - 1, WHITE),
            rect(x, mid + t - 1, x + w - t, base - t, WHITE),
        ], w

    def letter_m(x):
        w = 26
        return [rounded_rect(x, xh, x + w, base, 4, BLACK)], [
            rect(x + t, xh + t, x + 13 - t // 2, base, WHITE),
            rect(x + 13 + (t + 1) // 2, xh + t, x + w - t, base, WHITE),
        ], w

    def letter_i(x):
        return [rect(x, xh, x + t, base, BLACK), rect(x, top, x + t, top + t, BLACK)], [], t

    def letter_k(x):
        return [
            rect(x, top, x + t, base, BLACK),
            clipped(segment(x + 3, 31, x + 15, xh + 1, 2.8, BLACK), rect(x, xh, x + 17, base, True)),
            clipped(segment(x + 7, 28, x + 16, base - 1, 2.8, BLACK), rect(x, xh, x + 17, base, True)),
        ], [], 17

    makers = [letter_p, letter_a, letter_s, letter_m, letter_i, letter_k]
    gap = 4
    widths = [m(0)[2] for m in makers]
    x = (143 - (sum(widths) + gap * (len(makers) - 1))) // 2
    letters = []
    for make in makers:
        ink, holes, w = make(x)
        letters.append((ink, holes))
        x += w + gap

    def shifted(shape, dx, dy, colour):
        return lambda px, py: colour if shape(px - dx, py - dy) is not None else None

    shapes = []
    # a soft grey shadow first, then the black letters with their counters cut out again
    for ink, holes in letters:
        shadow = [shifted(s, 2, 2, (0xB4, 0xB4, 0xB4)) for s in ink]
        cut = [shifted(h, 2, 2, WHITE) for h in holes]
        shapes += shadow + cut
    for ink, holes in letters:
        shapes += ink + holes
    # the resistor under the name: leads, body, bands
    shapes += [
        rect(6, 48, 137, 50, (0x70, 0x70, 0x70)),
        rounded_rect(46, 44, 97, 54, 3, RESISTOR_BODY),
        rect(54, 44, 58, 54, BAND_BROWN),
        rect(63, 44, 67, 54, BAND_BLACK),
        rect(72, 44, 76, 54, BAND_RED),
        rect(84, 44, 87, 54, BAND_GOLD),
    ]
    return paint(shapes, 143, 57)


def envelope():
    """14 x 11: a white envelope with a grey outline and flap; every pixel is drawn."""
    outline = (0x50, 0x50, 0x60)
    flap = (0x8C, 0x8C, 0xA0)
    shapes = [
        rect(0, 0, 14, 11, outline),
        rect(1, 1, 13, 10, WHITE),
        rect(1, 1, 13, 2, (0xE8, 0xE8, 0xF0)),
        segment(1, 1.5, 7, 6.5, 0.55, flap),
        segment(13, 1.5, 7, 6.5, 0.55, flap),
        segment(1, 9.5, 5, 5.8, 0.45, (0xC0, 0xC0, 0xCC)),
        segment(13, 9.5, 9, 5.8, 0.45, (0xC0, 0xC0, 0xCC)),
    ]
    return paint(shapes, 14, 11)


def globe():
    """16 x 16: a blue globe with green land and a lighter grid; white around it."""
    c = 8.0
    sea = disc(c, c, 7.0, (0x2A, 0x6F, 0xD0))
    inside = disc(c, c, 7.0, True)
    grid = (0x7C, 0xAC, 0xEC)
    land = (0x3C, 0xA0, 0x3C)
    shapes = [
        disc(c, c, 7.9, (0x18, 0x3C, 0x80)),
        sea,
        clipped(rect(0, 7.5, 16, 8.5, grid), inside),
        clipped(ring(c, c, 6.0, 7.0, (0x3A, 0x80, 0xE0)), inside),
        clipped(ring(c, c, 2.6, 3.6, grid), inside),
        clipped(disc(5.2, 5.5, 2.4, land), inside),
        clipped(disc(4.2, 9.0, 1.6, land), inside),
        clipped(disc(10.5, 10.5, 2.2, land), inside),
        clipped(disc(11.0, 4.2, 1.3, land), inside),
        disc(5.0, 4.5, 0.9, (0xB8, 0xD8, 0xFF)),
    ]
    return paint(shapes, 16, 16)


# ---------------------------------------------------------------------------------------------
# GIF89a: one frame, interlaced, 256-entry global colour table, a graphic control extension
# whose transparent entry is a white that no pixel uses (white pixels take entry 0).

UNUSED_WHITE = 255


def gif_palette(rows):
    colours = sorted({c for row in rows for c in row} - {WHITE})
    if len(colours) > 254:
        raise ValueError("picture uses more than 254 colours besides white")
    table = [WHITE] + colours + [BLACK] * (254 - len(colours)) + [WHITE]
    index = {WHITE: 0}
    for i, colour in enumerate(colours, start=1):
        index[colour] = i
    return table, index


def interlaced_order(height):
    for start, step in ((0, 8), (4, 8), (2, 4), (1, 2)):
        yield from range(start, height, step)


def lzw_encode(data, min_code_size=8):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, bits, nbits = bytearray(), 0, 0

    def emit(code, size):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    def fresh():
        return {}, end + 1, min_code_size + 1

    table, next_code, size = fresh()
    emit(clear, size)
    prefix = data[0]
    for byte in data[1:]:
        key = (prefix, byte)
        if key in table:
            prefix = table[key]
            continue
        emit(prefix, size)
        if next_code < 4096:
            table[key] = next_code
            next_code += 1
            # the decoder learns each entry one code later, hence "greater than"
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear, size)
            table, next_code, size = fresh()
        prefix = byte
    emit(prefix, size)
    emit(end, size)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def lzw_decode(stream, min_code_size, count):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    pos, bits, nbits = 0, 0, 0
    table, size, prev, result = None, min_code_size + 1, None, []

    def reset():
        return [bytes([i]) for i in range(clear)] + [b"", b""], min_code_size + 1

    table, size = reset()
    while len(result) < count:
        while nbits < size:
            bits |= stream[pos] << nbits
            pos += 1
            nbits += 8
        code = bits & ((1 << size) - 1)
        bits >>= size
        nbits -= size
        if code == clear:
            table, size = reset()
            prev = None
            continue
        if code == end:
            break
        if prev is None:
            entry = table[code]
        else:
            entry = table[code] if code < len(table) else prev + prev[:1]
            if len(table) < 4096:
                table.append(prev + entry[:1])
        result.extend(entry)
        prev = entry
        if len(table) == (1 << size) and size < 12:
            size += 1
    return result


def gif_bytes(rows):
    height, width = len(rows), len(rows[0])
    table, index = gif_palette(rows)
    pixels = bytes(index[rows[y][x]] for y in interlaced_order(height) for x in range(width))
    data = lzw_encode(pixels)
    out = bytearray(b"GIF89a")
    # global table present, 8 bits of colour resolution, 2^(7+1) = 256 entries
    out += struct.pack("<HHBBB", width, height, 0xF7, 0, 0)
    out += b"".join(bytes(c) for c in table)
    out += bytes([0x21, 0xF9, 4, 0x01]) + struct.pack("<H", 0) + bytes([UNUSED_WHITE, 0])
    out += b"\x2c" + struct.pack("<HHHHB", 0, 0, width, height, 0x40)
    out.append(8)
    for i in range(0, len(data), 255):
        chunk = data[i : i + 255]
        out.append(len(chunk))
        out += chunk
    out += b"\x00\x3b"
    return bytes(out)


def check_gif(name, blob):
    """Raises when `blob` is not the single-frame structure the about window relies on."""
    problems = []
    if blob[:6] != b"GIF89a":
        problems.append("not GIF89a")
    width, height, packed = struct.unpack_from("<HHB", blob, 6)
    if packed & 0x87 != 0x87:
        problems.append("no 256-entry global colour table")
    table = [tuple(blob[13 + 3 * i : 16 + 3 * i]) for i in range(256)]
    pos = 13 + 768
    if blob[pos : pos + 3] != b"\x21\xf9\x04" or not blob[pos + 3] & 1:
        problems.append("no graphic control extension with a transparent entry")
    transparent = blob[pos + 6]
    if table[transparent] != WHITE:
        problems.append("transparent entry is not white")
    pos += 8
    if blob[pos] != 0x2C:
        problems.append("image descriptor missing")
    iw, ih, ipacked = struct.unpack_from("<HHB", blob, pos + 5)
    if (iw, ih) != (width, height) or not ipacked & 0x40 or ipacked & 0x80:
        problems.append("frame not full-size, not interlaced, or with a local table")
    pos += 10
    min_code_size = blob[pos]
    pos += 1
    stream = bytearray()
    while blob[pos]:
        stream += blob[pos + 1 : pos + 1 + blob[pos]]
        pos += 1 + blob[pos]
    if blob[pos + 1 :] != b"\x3b":
        problems.append("more than one frame or trailing data")
    pixels = lzw_decode(bytes(stream), min_code_size, width * height)
    if len(pixels) != width * height:
        problems.append("pixel data short")
    if transparent in pixels:
        problems.append("a pixel uses the transparent entry")
    if sum(1 for entry in table if entry == WHITE) < 2:
        problems.append("no second white entry for the white pixels")
    if problems:
        raise SystemExit(f"{name}: " + "; ".join(problems))
    return width, height, pixels, table


# ---------------------------------------------------------------------------------------------
# The application icon: a green circuit board with yellow tracks, a black chip in the middle
# and a small banded resistor along the top edge. Drawn in 32 units; opaque 24-bit PNG.

ICON_SIZES = (16, 32, 48, 64, 128, 256)


def icon_shapes():
    board, board_edge = (0x1E, 0x7A, 0x36), (0x0E, 0x4A, 0x1E)
    track, pad_hole = (0xF0, 0xC8, 0x28), (0x0E, 0x4A, 0x1E)
    pin = (0xC8, 0xC8, 0xC8)
    shapes = [rect(0, 0, 32, 32, board_edge), rect(1, 1, 31, 31, board)]
    # tracks from the chip's pins out to pads near the edges, one unit wide
    left_pins, right_pins = (15, 18, 21, 24), (15, 18, 21, 24)
    shapes += [
        rect(3, 15, 9, 16, track), rect(3, 6, 4, 16, track),  # pin to the resistor's left pad
        rect(4, 18, 9, 19, track),
        rect(6, 21, 9, 22, track), rect(6, 21, 7, 28, track), rect(6, 27, 11, 28, track),
        rect(4, 24, 9, 25, track),
        rect(23, 15, 29, 16, track), rect(28, 6, 29, 16, track),  # pin to the right pad
        rect(23, 18, 28, 19, track),
        rect(23, 21, 26, 22, track), rect(25, 21, 26, 28, track), rect(21, 27, 26, 28, track),
        rect(23, 24, 28, 25, track),
        rect(14, 26, 15, 28, track), rect(17, 26, 18, 28, track),
    ]
    # pads: 3 x 3 units around a one-unit hole, on whole units so the 32-pixel icon stays crisp
    for x, y in ((3.5, 18.5), (3.5, 24.5), (28.5, 18.5), (28.5, 24.5), (11.5, 27.5), (20.5, 27.5), (14.5, 28.5), (17.5, 28.5)):
        shapes += [
            rounded_rect(x - 1.5, y - 1.5, x + 1.5, y + 1.5, 1, track),
            rect(x - 0.5, y - 0.5, x + 0.5, y + 0.5, pad_hole),
        ]
    # the chip: silver pins on both long sides, a black body, a notch
    for y in left_pins:
        shapes.append(rect(8, y, 10, y + 1, pin))
    for y in right_pins:
        shapes.append(rect(22, y, 24, y + 1, pin))
    shapes += [
        rect(10, 13, 22, 26, (0x14, 0x14, 0x14)),
        rect(10, 13, 22, 14, (0x3A, 0x3A, 0x3A)),
        rounded_rect(11, 15, 13, 17, 1, (0x50, 0x50, 0x50)),
    ]
    # the resistor along the top edge: pads, leads, body, four bands
    shapes += [
        rounded_rect(2, 3, 6, 7, 1.5, track), rounded_rect(26, 3, 30, 7, 1.5, track),
        rect(3, 4, 5, 6, pad_hole), rect(27, 4, 29, 6, pad_hole),
        rect(5, 4, 27, 6, (0xB4, 0xB4, 0xB4)),
        rounded_rect(9, 2, 23, 8, 1.5, RESISTOR_BODY),
        rect(10, 2.5, 22, 3.5, RESISTOR_BODY_LIGHT),
        rect(11, 2, 13, 8, BAND_BROWN),
        rect(14, 2, 16, 8, BAND_BLACK),
        rect(17, 2, 19, 8, BAND_RED),
        rect(20, 2, 21, 8, BAND_GOLD),
    ]
    return shapes


def png_content(blob):
    """Header and pixel rows of a PNG written by png_bytes, independent of the zlib build."""
    pos, header, data = 8, b"", b""
    while pos < len(blob):
        (length,) = struct.unpack_from(">I", blob, pos)
        kind = blob[pos + 4 : pos + 8]
        if kind == b"IHDR":
            header = blob[pos + 8 : pos + 8 + length]
        elif kind == b"IDAT":
            data += blob[pos + 8 : pos + 8 + length]
        pos += 12 + length
    return header, zlib.decompress(data)


def png_bytes(rows):
    height, width = len(rows), len(rows[0])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\x00" + b"".join(bytes(c) for c in row) for row in rows)
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
        + chunk(b"IDAT", zlib.compress(raw, 9))
        + chunk(b"IEND", b"")
    )


# ---------------------------------------------------------------------------------------------


def artwork():
    """{relative path: bytes} of every picture."""
    files = {
        "pictures/emblem.gif": gif_bytes(emblem()),
        "pictures/word_mark.gif": gif_bytes(word_mark()),
        "pictures/envelope.gif": gif_bytes(envelope()),
        "pictures/globe.gif": gif_bytes(globe()),
    }
    shapes = icon_shapes()
    for n in ICON_SIZES:
        files[f"icons/pasmik-{n}.png"] = png_bytes(paint(shapes, n, n, scale=n / 32, samples=4))
    return files


def main(argv):
    check = "--check" in argv[1:]
    stale = []
    for rel, blob in artwork().items():
        path = HERE / rel
        if rel.endswith(".gif"):
            check_gif(rel, blob)
        if check:
            # PNGs are compared by their pixels: another zlib may pack the same rows differently
            same = path.exists() and (
                png_content(path.read_bytes()) == png_content(blob)
                if rel.endswith(".png")
                else path.read_bytes() == blob
            )
            if not same:
                stale.append(rel)
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(blob)
    if check:
        for rel in sorted(HERE.glob("pictures/*.gif")):
            check_gif(rel.name, rel.read_bytes())
        if stale:
            raise SystemExit("pictures differ from make_artwork.py's output: " + ", ".join(stale))
        print("artwork: every picture matches make_artwork.py and every GIF has the required form")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
