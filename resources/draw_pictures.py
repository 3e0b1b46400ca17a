#!/usr/bin/env python3
"""Draws every picture Hatchlex shows and writes them beside this script.

Needs Python 3 with Pillow (Debian: python3-pil). Run it from anywhere:
    python3 resources/draw_pictures.py
The output is committed, so building never needs this script.
"""

import math
import random
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter

from picture_tools import BLACK, Noise, bmp_bytes, clamp, ico_bytes, in_spots, indexed, mix, render_egg, spots

HERE = Path(__file__).resolve().parent


def egg_patterns(scale=1):
    """The seventeen egg surfaces, in picture order, with their sizes."""
    s = scale

    def plain(colour):
        return lambda u, v, x, y: colour

    def speckled(ground, fleck, seed, count, radius, stretch=1.0):
        flecks = spots(seed, count, radius)
        return lambda u, v, x, y: fleck if in_spots(u, v, flecks, stretch) else ground

    eggs = []
    # 0 pale green-white with faint blue speckles
    eggs.append(((23, 33), speckled((226, 242, 222), (176, 196, 232), 1, 60, (0.04, 0.07)), {}))
    # 1 sand with fine speckles
    eggs.append(((23, 32), speckled((214, 188, 138), (140, 108, 70), 2, 90, (0.025, 0.05)), {}))
    # 2 glossy golden-yellow
    gold = Noise(3, 3)
    eggs.append(((24, 31), lambda u, v, x, y: mix((250, 206, 40), (222, 160, 20), gold(u, v) * 0.6 + v * 0.3),
                 {"gloss": 0.9, "sheen": 18}))
    # 3 dark blue with a pale mottled top
    mottle = Noise(4, 7)
    eggs.append(((23, 32), lambda u, v, x, y: mix((28, 46, 128), (206, 214, 234),
                                                    (-v - 0.15) * 2.2 + (mottle(u, v) - 0.5) * 1.6), {}))
    # 4 cream with dark grey blotches
    blotches = spots(5, 9, (0.12, 0.22))
    eggs.append(((24, 31), lambda u, v, x, y: (78, 78, 84) if in_spots(u, v, blotches, 0.8) else (238, 228, 198), {}))
    # 5 orange and yellow speckled with purple
    purple = spots(6, 40, (0.05, 0.08))
    eggs.append(((23, 32), lambda u, v, x, y: (118, 36, 140) if in_spots(u, v, purple)
                 else mix((250, 222, 60), (238, 120, 26), (v + 1) / 2), {}))
    # 6 cream with red spots
    red = spots(7, 14, (0.09, 0.14))
    eggs.append(((21, 32), lambda u, v, x, y: (204, 28, 32) if in_spots(u, v, red) else (246, 236, 212), {}))
    # 7 dark teal with ring-like bands
    eggs.append(((25, 31), lambda u, v, x, y: mix((18, 92, 100), (88, 182, 176),
                                                    max(0.0, math.sin(v * 11.0)) ** 3), {}))
    # 8 deep blue with white crackle marbling
    rng = random.Random(9)
    seeds = [(rng.uniform(-1, 1), rng.uniform(-1, 1)) for _ in range(16)]

    def crackle(u, v, x, y):
        distances = sorted((u - a) ** 2 + (v - b) ** 2 for a, b in seeds)
        edge = math.sqrt(distances[1]) - math.sqrt(distances[0])
        return (236, 240, 252) if edge < 0.06 else (22, 38, 150)
    eggs.append(((24, 36), crackle, {"gloss": 0.5}))
    # 9 plain grey-brown
    eggs.append(((23, 33), plain((142, 126, 108)), {"gloss": 0.2}))
    # 10 black and cream chequered
    check = 4 * s
    eggs.append(((23, 31), lambda u, v, x, y: (30, 28, 32) if (x // check + y // check) % 2 else (240, 228, 196),
                 {}))
    # 11 light blue with a bright highlight
    eggs.append(((22, 29), plain((146, 198, 240)), {"gloss": 1.0, "sheen": 8}))
    # 12 pale green marbled
    marble = Noise(12, 4)
    eggs.append(((25, 32), lambda u, v, x, y: mix((204, 232, 192), (128, 178, 120),
                                                    abs(math.sin(u * 5 + v * 3 + marble(u, v) * 7)) ** 4), {}))
    # 13 mottled green
    green = Noise(13, 8)
    eggs.append(((24, 30), lambda u, v, x, y: mix((44, 104, 42), (128, 186, 96), green(u, v) * 1.4 - 0.2), {}))
    # 14 pale lilac with mauve spots
    eggs.append(((25, 30), speckled((216, 196, 236), (164, 92, 156), 14, 22, (0.07, 0.12)), {}))
    # 15 red with yellow streaks
    streak = Noise(15, 5)
    eggs.append(((22, 27), lambda u, v, x, y: mix((196, 26, 28), (252, 214, 52),
                                                    max(0.0, math.sin(u * 9 + streak(u, v) * 5)) ** 6), {}))
    # 16 blue paling to white at the top
    eggs.append(((23, 28), lambda u, v, x, y: mix((244, 248, 255), (36, 86, 200), (v + 0.9) / 1.7), {}))
    return eggs


def flatten(rgba, ground=BLACK):
    image = Image.new("RGB", rgba.size, ground)
    image.paste(rgba, mask=rgba.split()[3])
    return image


def draw_eggs(scale=1):
    """The eggs at 96 dpi, or at scale times that for screens of finer pixels (name@2x.bmp)."""
    folder = HERE / "eggs"
    folder.mkdir(exist_ok=True)
    suffix = "" if scale == 1 else f"@{scale}x"
    pictures = []
    for index, ((width, height), pattern, options) in enumerate(egg_patterns(scale)):
        width, height = width * scale, height * scale
        egg = flatten(render_egg(width, height, pattern, **options))
        palette, indices = indexed(egg)
        (folder / f"Image{index + 1}{suffix}.bmp").write_bytes(bmp_bytes(width, height, 8, indices, palette))
        pictures.append(egg)
    return pictures


def contact_sheet(pictures, zoom=6):
    """All egg pictures enlarged without smoothing, for the README."""
    cell = 40 * zoom
    sheet = Image.new("RGB", (cell * 9, cell * 2), (236, 233, 216))
    for i, picture in enumerate(pictures):
        big = picture.resize((picture.width * zoom, picture.height * zoom), Image.NEAREST)
        x = (i % 9) * cell + (cell - big.width) // 2
        y = (i // 9) * cell + (cell - big.height) // 2
        mask = big.convert("L").point(lambda p: 255 if p else 0)
        sheet.paste(big, (x, y), mask)
    sheet.save(HERE.parent / "docs" / "egg-pictures.png")


# ---------------------------------------------------------------- open glyph

VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
       (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
       (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def draw_open_glyph():
    """Two 16 x 16 looks side by side, normal and disabled, on olive."""
    olive, black, grey, white, yellow, silver = 3, 0, 8, 15, 11, 7
    pixels = [olive] * (32 * 16)

    def put(x, y, colour):
        pixels[y * 32 + x] = colour

    def page(offset, paper, ink, edge):
        for y in range(3, 15):
            for x in range(4, 12):
                if x >= 9 and y < 3 + (x - 8):  # folded corner cut away
                    continue
                border = x in (4, 11) or y in (3, 14) or (x >= 9 and y == 3 + (x - 8))
                put(offset + x, y, edge if border else paper)
        for x in range(9, 12):  # the fold itself
            put(offset + 9, 3 + (x - 9), edge)
            put(offset + x, 6, edge)
        for y in (8, 10, 12):
            for x in range(6, 10 if y != 12 else 8):
                put(offset + x, y, ink)

    page(0, white, black, black)
    for x, y in ((1, 1), (2, 2), (14, 1), (13, 2), (1, 14), (2, 13), (14, 14), (13, 13), (7, 0), (8, 0),
                 (0, 8), (15, 8)):
        put(x, y, yellow)
    page(16, silver, grey, grey)
    for y in range(16):  # the disabled look's white shadow, one pixel down and right
        for x in range(15, -1, -1):
            if pixels[y * 32 + 16 + x] == grey and x + 1 < 16 and y + 1 < 16 \
                    and pixels[(y + 1) * 32 + 16 + x + 1] == olive:
                pixels[(y + 1) * 32 + 16 + x + 1] = white
    (HERE / "open_glyph.bmp").write_bytes(bmp_bytes(32, 16, 4, pixels, VGA))
    # At twice the size each pixel becomes four: the glyph is pixel art.
    doubled = [pixels[(y // 2) * 32 + x // 2] for y in range(32) for x in range(64)]
    (HERE / "open_glyph@2x.bmp").write_bytes(bmp_bytes(64, 32, 4, doubled, VGA))


# ---------------------------------------------------------------- application icon

def icon_picture(size):
    """Two eggs: a speckled beige one behind a black and cream chequered one."""
    k = size / 32
    canvas = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    flecks = spots(21, 40, (0.05, 0.08))
    beige = render_egg(round(18 * k), round(26 * k),
                       lambda u, v, x, y: (120, 88, 56) if in_spots(u, v, flecks) else (222, 196, 150),
                       samples=2)
    check = max(1, round(4 * k))
    chequer = render_egg(round(19 * k), round(28 * k),
                         lambda u, v, x, y: (30, 28, 32) if (x // check + y // check) % 2 else (240, 228, 196),
                         samples=2)
    canvas.alpha_composite(beige, (round(1 * k), round(2 * k)))
    canvas.alpha_composite(chequer, (round(12 * k), round(4 * k)))
    return canvas


ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def draw_icon():
    pictures = {size: icon_picture(size) for size in ICON_SIZES}
    # Windows picks from the .ico; the desktop's icon theme from the PNGs.
    (HERE / "hatchlex.ico").write_bytes(ico_bytes([pictures[size] for size in ICON_SIZES if size != 128]))
    for size, picture in pictures.items():
        picture.save(HERE / f"hatchlex-{size}.png")


# ---------------------------------------------------------------- file type icons

def egg_type_picture(size):
    """An egg file: one speckled sand-coloured egg, upright in the square."""
    k = size / 32
    canvas = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    flecks = spots(7, 40, (0.04, 0.07))
    egg = render_egg(round(22 * k), round(30 * k),
                     lambda u, v, x, y: (104, 80, 52) if in_spots(u, v, flecks) else (214, 190, 146), samples=2)
    canvas.alpha_composite(egg, (round(5 * k), round(1 * k)))
    return canvas


def genetics_type_picture(size):
    """A genetics file: a page with a turned corner and a double helix on it."""
    k = size / 32
    canvas = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(canvas)
    left, top, right, bottom, fold = 5 * k, 1 * k, 27 * k, 31 * k, 7 * k
    outline = (96, 96, 104, 255)
    draw.polygon([(left, top), (right - fold, top), (right, top + fold), (right, bottom), (left, bottom)],
                 fill=(250, 250, 246, 255), outline=outline)
    draw.polygon([(right - fold, top), (right - fold, top + fold), (right, top + fold)],
                 fill=(214, 214, 208, 255), outline=outline)
    centre, amplitude, steps = (left + right) / 2, 6 * k, max(24, size)
    for strand, colour in ((0, (40, 110, 190, 255)), (math.pi, (200, 70, 60, 255))):
        points = [(centre + amplitude * math.sin(strand + t / steps * 3 * math.pi), (6 + 22 * t / steps) * k)
                  for t in range(steps + 1)]
        draw.line(points, fill=colour, width=max(1, round(1.6 * k)))
    for rung in range(7):
        y = (8 + rung * 3) * k
        phase = (y / k - 6) / 22 * 3 * math.pi
        x1, x2 = centre + amplitude * math.sin(phase), centre + amplitude * math.sin(phase + math.pi)
        draw.line([(x1, y), (x2, y)], fill=(150, 150, 150, 255), width=max(1, round(0.8 * k)))
    return canvas


def draw_type_icons():
    folder = HERE / "file_types"
    folder.mkdir(exist_ok=True)
    for name, draw in (("egg", egg_type_picture), ("genetics", genetics_type_picture)):
        pictures = {size: draw(size) for size in ICON_SIZES}
        for size, picture in pictures.items():
            picture.save(folder / f"{name}-{size}.png")
        # Windows' file types take theirs from an .ico, as the program does.
        (folder / f"{name}.ico").write_bytes(ico_bytes([pictures[size] for size in ICON_SIZES if size != 128]))


# ---------------------------------------------------------------- easter-egg picture

def draw_pimmet():
    """The community mommy: a round furry creature hugging an egg."""
    zoom = 4
    w, h = 97 * zoom, 129 * zoom
    image = Image.new("RGB", (w, h))
    draw = ImageDraw.Draw(image)
    for y in range(h):
        draw.line([(0, y), (w, y)], fill=tuple(clamp(c) for c in mix((255, 214, 226), (196, 184, 242), y / h)))
    draw.ellipse([-40, h - 90, w + 40, h + 140], fill=(132, 196, 120))

    def oval(cx, cy, rx, ry, fill, outline=(86, 52, 40), width=6):
        draw.ellipse([cx - rx, cy - ry, cx + rx, cy + ry], fill=fill, outline=outline, width=width)

    fur, belly = (232, 150, 84), (252, 222, 176)
    oval(60, 128, 34, 56, fur)            # ears
    oval(w - 60, 128, 34, 56, fur)
    oval(60, 128, 16, 34, (246, 178, 170), None, 0)
    oval(w - 60, 128, 16, 34, (246, 178, 170), None, 0)
    oval(w / 2, 360, 150, 140, fur)       # body
    oval(w / 2, 380, 100, 100, belly, None, 0)
    oval(w / 2, 210, 130, 110, fur)       # head
    for side in (-1, 1):                   # eyes with a shine
        oval(w / 2 + side * 50, 200, 26, 32, (255, 255, 255), (60, 40, 40), 5)
        oval(w / 2 + side * 48, 206, 15, 19, (48, 36, 60), None, 0)
        oval(w / 2 + side * 42, 196, 6, 7, (255, 255, 255), None, 0)
        oval(w / 2 + side * 86, 250, 20, 12, (250, 150, 150), None, 0)
    draw.arc([w / 2 - 34, 220, w / 2 + 34, 272], 20, 160, fill=(86, 52, 40), width=6)
    draw.polygon([(w / 2 - 44, 108), (w / 2, 128), (w / 2 - 44, 148)], fill=(226, 64, 110))  # bow
    draw.polygon([(w / 2 + 44, 108), (w / 2, 128), (w / 2 + 44, 148)], fill=(226, 64, 110))
    oval(w / 2, 128, 12, 12, (246, 96, 140), None, 0)
    # Drawn at the size it is shown, so it is as smooth as the rest at every scale.
    egg = render_egg(26 * zoom * 3 // 2, 34 * zoom * 3 // 2,
                     lambda u, v, x, y: (120, 88, 56) if in_spots(u, v, spots(31, 30, (0.06, 0.1)))
                     else (222, 196, 150), samples=2)
    image.paste(egg, (int(w / 2 - egg.width / 2), 310), egg)
    for side in (-1, 1):                   # paws hugging the egg
        oval(w / 2 + side * 70, 400, 30, 22, fur)
    image = image.filter(ImageFilter.SMOOTH)
    for scale, suffix in ((1, ""), (2, "@2x")):
        picture = image.resize((97 * scale, 129 * scale), Image.LANCZOS)
        (HERE / f"pimmet{suffix}.bmp").write_bytes(bmp_bytes(97 * scale, 129 * scale, 24, list(picture.getdata())))


# ---------------------------------------------------------------- installer picture

def draw_installer_picture():
    """The Windows installer's welcome and finish pages: eggs in a nest on a hill
    under an evening sky, 164 x 314 as the pages show it at 96 dpi."""
    zoom = 4
    w, h = 164 * zoom, 314 * zoom
    image = Image.new("RGB", (w, h))
    draw = ImageDraw.Draw(image)
    for y in range(h):
        draw.line([(0, y), (w, y)], fill=tuple(clamp(c) for c in mix((176, 168, 236), (255, 226, 196), y / (h * 0.8))))
    rng = random.Random(41)
    for _ in range(26):  # the first stars
        x, y, r = rng.uniform(0, w), rng.uniform(0, h * 0.35), rng.uniform(2, 5)
        draw.ellipse([x - r, y - r, x + r, y + r], fill=(255, 252, 236))
    draw.ellipse([-w * 0.6, h * 0.70, w * 1.6, h * 1.5], fill=(118, 178, 104))
    draw.ellipse([-w * 0.3, h * 0.76, w * 1.3, h * 1.6], fill=(96, 160, 88))
    nest_top, nest_bottom = h * 0.735, h * 0.845
    brown, dark, light = (150, 104, 60), (104, 70, 40), (196, 150, 96)
    draw.ellipse([w * 0.08, nest_top - h * 0.035, w * 0.92, nest_top + h * 0.035], fill=dark)
    flecks = spots(21, 40, (0.05, 0.08))
    beige = render_egg(44 * zoom, 62 * zoom,
                       lambda u, v, x, y: (120, 88, 56) if in_spots(u, v, flecks) else (222, 196, 150), samples=2)
    check = 8 * zoom
    chequer = render_egg(47 * zoom, 68 * zoom,
                         lambda u, v, x, y: (30, 28, 32) if (x // check + y // check) % 2 else (240, 228, 196),
                         samples=2)
    gold = Noise(3, 3)
    golden = render_egg(40 * zoom, 55 * zoom,
                        lambda u, v, x, y: mix((250, 206, 40), (222, 160, 20), gold(u, v) * 0.6 + v * 0.3),
                        gloss=0.9, sheen=18, samples=2)
    image.paste(beige, (int(w * 0.12), int(nest_top - beige.height * 0.80)), beige)
    image.paste(golden, (int(w * 0.60), int(nest_top - golden.height * 0.78)), golden)
    image.paste(chequer, (int(w / 2 - chequer.width / 2), int(nest_top - chequer.height * 0.70)), chequer)
    draw.chord([w * 0.04, nest_top - (nest_bottom - nest_top), w * 0.96, nest_bottom], 0, 180, fill=brown)
    for i in range(40):  # twigs woven round the nest
        y = nest_top + rng.uniform(0.05, 0.9) * (nest_bottom - nest_top)
        x = rng.uniform(w * 0.1, w * 0.75)
        draw.line([(x, y), (x + rng.uniform(w * 0.12, w * 0.25), y + rng.uniform(-14, 14))],
                  fill=light if i % 3 else dark, width=5)
    image = image.filter(ImageFilter.SMOOTH)
    picture = image.resize((164, 314), Image.LANCZOS)
    (HERE / "windows" / "installer_welcome.bmp").write_bytes(bmp_bytes(164, 314, 24, list(picture.getdata())))


if __name__ == "__main__":
    (HERE.parent / "docs").mkdir(exist_ok=True)
    contact_sheet(draw_eggs())
    draw_eggs(scale=2)
    draw_open_glyph()
    draw_icon()
    draw_type_icons()
    draw_pimmet()
    draw_installer_picture()
