"""The tools the pictures are drawn with: their file formats (BMP, ICO, an
indexed palette) and the egg's shape, its shading and the noise and spots of
its surfaces. Used by draw_pictures.py.
"""

import io
import math
import random
import struct

from PIL import Image

BLACK = (0, 0, 0)


# ---------------------------------------------------------------- file writers

def bmp_bytes(width, height, bits, pixels, palette=None):
    """A BMP file: rows bottom-up, each padded to four bytes.

    pixels holds palette indices (bits 4 or 8) or RGB tuples (bits 24)."""
    row_size = (width * bits + 31) // 32 * 4
    rows = []
    for y in reversed(range(height)):
        line = pixels[y * width:(y + 1) * width]
        if bits == 24:
            row = b"".join(bytes((b, g, r)) for r, g, b in line)
        elif bits == 8:
            row = bytes(line)
        else:
            padded = list(line) + [0] * (len(line) % 2)
            row = bytes((padded[i] << 4) | padded[i + 1] for i in range(0, len(padded), 2))
        rows.append(row + b"\0" * (row_size - len(row)))
    colours = b"".join(bytes((b, g, r, 0)) for r, g, b in (palette or []))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, row_size * height,
                       3780, 3780, len(palette or []), 0)
    data = info + colours + b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(data), 0, 0, 14 + len(info) + len(colours))
    return header + data


def ico_bytes(pictures):
    """An .ico of 32-bit pictures with alpha, one per size; 256 pixels as PNG, as Windows keeps it."""
    images = []
    for picture in pictures:
        size = picture.width
        if size >= 256:
            out = io.BytesIO()
            picture.save(out, "PNG")
            images.append((size, out.getvalue()))
            continue
        rows = [b"".join(struct.pack("<4B", b, g, r, a) for r, g, b, a in
                         (picture.getpixel((x, y)) for x in range(size)))
                for y in reversed(range(size))]
        mask_stride = (size + 31) // 32 * 4
        info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)  # colour and mask stacked
        images.append((size, info + b"".join(rows) + bytes(mask_stride * size)))
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for size, data in images:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return directory + b"".join(data for _, data in images)


def indexed(image_rgb, ground_index_colour=BLACK, colours=255):
    """Palette and indices for an RGB picture whose ground is pure black.

    The ground gets its own entry, so no egg pixel can turn transparent."""
    marker = (255, 0, 255)
    pixels = [marker if p == BLACK else p for p in image_rgb.getdata()]
    work = Image.new("RGB", image_rgb.size)
    work.putdata(pixels)
    quantised = work.quantize(colors=colours, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    flat = quantised.getpalette()[:colours * 3]
    palette = [tuple(flat[i:i + 3]) for i in range(0, len(flat), 3)]
    palette += [BLACK] * (256 - len(palette))
    indices = list(quantised.getdata())
    for i, p in enumerate(pixels):
        indices[i] = 255 if p == marker else indices[i]
    palette[255] = ground_index_colour
    for i in range(255):
        if palette[i] == BLACK:
            palette[i] = (1, 1, 1)
    return palette, indices


# ---------------------------------------------------------------- egg drawing

def clamp(value):
    return max(0, min(255, int(round(value))))


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


class Noise:
    """Smooth value noise on a grid, for mottling and marbling."""

    def __init__(self, seed, cells=6):
        rng = random.Random(seed)
        self.cells = cells
        self.grid = [[rng.random() for _ in range(cells + 2)] for _ in range(cells + 2)]

    def __call__(self, u, v):
        x = (u + 1) / 2 * self.cells
        y = (v + 1) / 2 * self.cells
        x0, y0 = int(math.floor(x)), int(math.floor(y))
        fx, fy = x - x0, y - y0
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        g = self.grid
        x0, y0 = max(0, min(self.cells, x0)), max(0, min(self.cells, y0))
        top = g[y0][x0] + (g[y0][x0 + 1] - g[y0][x0]) * fx
        bottom = g[y0 + 1][x0] + (g[y0 + 1][x0 + 1] - g[y0 + 1][x0]) * fx
        return top + (bottom - top) * fy


def spots(seed, count, radius_range, area=(-1, 1, -1, 1)):
    rng = random.Random(seed)
    return [(rng.uniform(area[0], area[1]), rng.uniform(area[2], area[3]),
             rng.uniform(*radius_range)) for _ in range(count)]


def in_spots(u, v, spot_list, stretch=1.0):
    for su, sv, r in spot_list:
        if ((u - su) * stretch) ** 2 + (v - sv) ** 2 < r * r:
            return True
    return False


def egg_profile(v):
    """Half-width of the egg at height v (-1 top, 1 bottom): narrower at the top."""
    if abs(v) >= 1:
        return 0.0
    return (1 + 0.14 * v) * math.sqrt(1 - v * v) / 1.01


def render_egg(width, height, pattern, gloss=0.35, sheen=12, samples=4):
    """An RGBA egg filling width x height; pattern(u, v, x, y) gives the surface colour."""
    image = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    light = (-0.55, -0.65, 0.52)
    norm = math.sqrt(sum(c * c for c in light))
    light = tuple(c / norm for c in light)
    half = (light[0], light[1], light[2] + 1)
    hn = math.sqrt(sum(c * c for c in half))
    half = tuple(c / hn for c in half)

    def coords(px, py):
        return (px - width / 2) / (width / 2), (py - height / 2) / (height / 2)

    def inside(px, py):
        u, v = coords(px, py)
        return abs(u) <= egg_profile(v)

    covered = {}
    for y in range(height):
        for x in range(width):
            hits = sum(inside(x + (i + 0.5) / samples, y + (j + 0.5) / samples)
                       for i in range(samples) for j in range(samples))
            covered[(x, y)] = hits * 2 >= samples * samples
    for y in range(height):
        for x in range(width):
            if not covered[(x, y)]:
                continue
            u, v = coords(x + 0.5, y + 0.5)
            f = max(egg_profile(v), 1e-3)
            un = max(-1.0, min(1.0, u / f))
            z = math.sqrt(max(0.0, 1 - un * un)) * math.sqrt(max(0.0, 1 - v * v))
            normal = (un * math.sqrt(max(0.0, 1 - v * v)), v * 0.9, z + 0.05)
            nn = math.sqrt(sum(c * c for c in normal)) or 1
            normal = tuple(c / nn for c in normal)
            diffuse = max(0.0, sum(a * b for a, b in zip(normal, light)))
            specular = max(0.0, sum(a * b for a, b in zip(normal, half))) ** sheen
            base = pattern(u, v, x, y)
            shade = 0.42 + 0.75 * diffuse
            colour = [base[i] * shade + 255 * gloss * specular for i in range(3)]
            edge = any(not covered.get((x + dx, y + dy), False)
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            if edge:
                colour = [c * 0.55 for c in base]
            # Keep every egg pixel off pure black, which is the transparent ground.
            colour = [max(8, clamp(c)) for c in colour]
            image.putpixel((x, y), tuple(colour) + (255,))
    return image
