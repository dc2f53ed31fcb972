"""The home page's background: stretched to the whole window, so abstract and soft."""
from .circuit import bus
from .paint import (BLUE, BLUE_LIGHT, Canvas, LIME, WHITE, mix, radial_glow, vertical_gradient)

WIDTH, HEIGHT = 996, 662
TRACE = (30, 62, 122)


def _bands(width, height):
    """Two broad translucent sweeps from bottom-left to top-right."""
    layer = Canvas(width, height, ss=2)
    for offset, alpha in ((0, 26), (150, 16)):
        rise = offset * 0.4
        layer.polygon([(-50 + offset, height), (260 + offset, height), (width + 40, 60 + rise),
                       (width + 40, -80 + rise)], fill=BLUE + (alpha,))
    return layer.result()


def _title(canvas):
    cx = WIDTH / 2
    canvas.text((cx, 392), "NORDALE", "logo", 92, WHITE, anchor="ms")
    rule_y = 416
    half = canvas.text_width("NORDALE", "logo", 92) / 2
    canvas.line([(cx - half, rule_y), (cx + half, rule_y)], BLUE_LIGHT, width=1.6)
    canvas.ellipse((cx - 4, rule_y - 4, cx + 4, rule_y + 4), fill=LIME)
    canvas.text((cx, 468), "Installations", "logo-book", 40, mix(BLUE_LIGHT, WHITE, 0.35),
                anchor="ms")
    canvas.text((cx, 506), "Cartes d\u2019acquisition  \u2022  Logiciels de mesure", "sans", 17,
                BLUE_LIGHT, anchor="ms")


def draw():
    """The finished picture, RGB."""
    base = vertical_gradient(WIDTH, HEIGHT, [(0, (5, 11, 30)), (0.45, (11, 27, 66)),
                                             (1, (7, 17, 44))]).convert("RGBA")
    base.alpha_composite(radial_glow(WIDTH, HEIGHT, (WIDTH / 2, 440), 470, (46, 98, 182), 0.55))
    base.alpha_composite(_bands(WIDTH, HEIGHT))
    art = Canvas(WIDTH, HEIGHT)
    bus(art, -5, 330, -40, (40, 85, 20, 60, 105), TRACE)
    bus(art, -5, 545, 45, (70, 25, 110, 50), TRACE)
    bus(art, WIDTH + 5, 380, 50, (30, 95, 55, 20, 120, 75), TRACE, inward=-1)
    bus(art, WIDTH + 5, 590, -35, (60, 15, 90), TRACE, inward=-1)
    _title(art)
    base.alpha_composite(art.result())
    return base.convert("RGB")

