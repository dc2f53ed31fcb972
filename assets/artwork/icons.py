"""The programs' 16-colour 32 x 32 icons, drawn pixel-exact in the VGA palette."""
from PIL import Image, ImageDraw

from .winpics import VGA16, ico4

SIZE = 32
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = VGA16[:8]
GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = VGA16[8:]


def _canvas():
    image = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    return image, ImageDraw.Draw(image)


def _disc(draw, cx, cy, r):
    """A CD: silver with a little sheen, a clear inner ring, and a hole."""
    draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=SILVER, outline=BLACK)
    inner = (cx - r + 1, cy - r + 1, cx + r - 1, cy + r - 1)
    for start, colour in ((200, WHITE), (222, AQUA), (20, WHITE), (42, YELLOW)):
        draw.pieslice(inner, start, start + 22, fill=colour)
    draw.ellipse((cx - 5, cy - 5, cx + 5, cy + 5), fill=SILVER, outline=GREY)
    draw.ellipse((cx - 2, cy - 2, cx + 2, cy + 2), fill=(0, 0, 0, 0))


def install():
    image, draw = _canvas()
    _disc(draw, 13, 13, 12)
    arrow = [(21, 13), (27, 13), (27, 22), (31, 22), (24, 30), (17, 22), (21, 22)]
    draw.polygon(arrow, fill=LIME, outline=BLACK)
    draw.line([(26, 14), (26, 22)], fill=GREEN)
    draw.line([(25, 28), (29, 23)], fill=GREEN)
    return image


def _card(draw):
    draw.rectangle((3, 3, 5, 28), fill=SILVER, outline=GREY)  # bracket
    draw.rectangle((1, 3, 5, 4), fill=WHITE, outline=GREY)
    draw.rectangle((9, 20, 27, 25), fill=GREEN, outline=BLACK)  # edge connector tab
    draw.rectangle((6, 5, 30, 21), fill=GREEN, outline=BLACK)
    draw.rectangle((10, 21, 26, 21), fill=GREEN)
    for x in range(10, 27, 2):
        if x != 14:
            draw.line([(x, 22), (x, 24)], fill=YELLOW)
    draw.rectangle((15, 8, 21, 14), fill=BLACK)
    draw.rectangle((8, 8, 11, 11), fill=BLACK)
    draw.rectangle((25, 8, 27, 10), fill=NAVY)
    for x in (16, 18, 20):
        draw.line([(x, 15), (x, 19)], fill=OLIVE)


def _cross(draw, box):
    """A bold red X with a dark edge."""
    x0, y0, x1, y1 = box
    for dx, dy, colour in ((-1, 0, MAROON), (1, 0, MAROON), (0, -1, MAROON), (0, 1, MAROON),
                           (0, 0, RED)):
        draw.line([(x0 + dx, y0 + dy), (x1 + dx, y1 + dy)], fill=colour, width=3)
        draw.line([(x1 + dx, y0 + dy), (x0 + dx, y1 + dy)], fill=colour, width=3)


def effacepilote():
    image, draw = _canvas()
    _card(draw)
    _cross(draw, (19, 16, 29, 26))
    return image


def generator():
    """The function generator product's icon."""
    image, draw = _canvas()
    draw.rectangle((1, 6, 30, 25), fill=SILVER, outline=BLACK)
    draw.line([(2, 24), (29, 24)], fill=GREY)
    draw.line([(30, 7), (30, 25)], fill=GREY)
    draw.rectangle((4, 9, 19, 20), fill=BLACK)
    draw.line([(5, 17), (5, 12), (9, 12), (9, 17), (13, 17), (13, 12), (17, 12), (17, 17),
               (18, 17)], fill=YELLOW)
    draw.ellipse((22, 9, 27, 14), fill=GREY, outline=BLACK)
    draw.point((24, 10), fill=WHITE)
    for x in (22, 26):
        draw.rectangle((x, 18, x + 2, 20), fill=OLIVE, outline=BLACK)
    for x in (4, 24):
        draw.rectangle((x, 26, x + 3, 27), fill=BLACK)
    return image


def encode(image, palette=VGA16):
    """The icon's bytes; every opaque pixel must be one of the palette's colours."""
    indices, transparent = [], []
    for r, g, b, a in image.getdata():
        transparent.append(a == 0)
        indices.append(palette.index((r, g, b)) if a else 0)
    return ico4(SIZE, indices, transparent, palette)


ICONS = {
    "install.ico": install,
    "effacepilote.ico": effacepilote,
}
