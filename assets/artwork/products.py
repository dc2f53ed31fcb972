"""The software list's product icons, 45 x 45, drawn over the list's own background colour."""
import math

from .paint import (BLUE, BLUE_LIGHT, CHIP, LIME, PAPER, RED, SILVER, SILVER_DARK, WHITE,
                    Canvas, mix)

SIZE = 45
OUTLINE = (40, 44, 56)
SCREEN = (12, 40, 34)


def _canvas():
    return Canvas(SIZE, SIZE, background=PAPER)


def _wave(c, box, f, colour, width=1.6, cycles=2.0, phase=0.0):
    x0, y0, x1, y1 = box
    mid, amp = (y0 + y1) / 2, (y1 - y0) / 2
    points = [(x0 + (x1 - x0) * i / 60,
               mid - amp * f(2 * math.pi * (cycles * i / 60) + phase)) for i in range(61)]
    c.line(points, colour, width)


def oscilloscope():
    c = _canvas()
    c.rect((2, 6, 43, 40), fill=SILVER, outline=OUTLINE, width=1.5, radius=3)
    c.rect((5, 9, 30, 36), fill=SCREEN, outline=OUTLINE, width=1.2, radius=1.5)
    grid = mix(SCREEN, LIME, 0.25)
    for i in range(1, 5):
        c.line([(5 + 25 * i / 5, 10), (5 + 25 * i / 5, 35)], grid, 0.5)
    for i in range(1, 4):
        c.line([(6, 9 + 27 * i / 4), (29, 9 + 27 * i / 4)], grid, 0.5)
    _wave(c, (6, 14, 29, 31), math.sin, LIME)
    for y, colour in ((13, RED), (22, OUTLINE), (31, OUTLINE)):
        c.ellipse((33, y - 3.2, 39.4, y + 3.2), fill=colour, outline=OUTLINE, width=1)
    c.rect((12, 40, 17, 42), fill=OUTLINE)
    c.rect((28, 40, 33, 42), fill=OUTLINE)
    return c.result()


def spectrum():
    c = _canvas()
    c.rect((2, 2, 43, 43), fill=(14, 24, 54), outline=OUTLINE, width=1.5, radius=4)
    heights = [5, 8, 12, 19, 27, 33, 26, 17, 22, 14, 9, 6]
    for i, h in enumerate(heights):
        x = 6 + i * 2.8
        hue = h / 33
        colour = mix(mix((40, 120, 255), LIME, min(1, hue * 1.6)), (255, 210, 0),
                     max(0, hue * 2 - 1))
        c.rect((x, 38 - h, x + 2.1, 38), fill=colour)
    c.line([(5, 38.8), (40, 38.8)], BLUE_LIGHT, 1)
    return c.result()


def chart_recorder():
    c = _canvas()
    c.rect((6, 3, 39, 42), fill=WHITE, outline=OUTLINE, width=1.5)
    for x in range(10, 38, 5):
        c.line([(x, 8), (x, 42)], (200, 220, 240), 0.6)
    for y in range(10, 42, 5):
        c.line([(7, y), (38, y)], (200, 220, 240), 0.6)
    points = [(7, 38), (11, 33), (14, 35), (18, 24), (22, 27), (26, 16), (30, 20), (34, 11)]
    c.line(points, RED, 1.8)
    c.polygon([(34, 11), (40, 6), (42, 8), (36, 13)], fill=BLUE, outline=OUTLINE, width=0.8)
    c.rect((3, 1, 42, 7), fill=SILVER, outline=OUTLINE, width=1.3, radius=2.5)
    return c.result()


def multimeter():
    c = _canvas()
    c.rect((8, 2, 37, 43), fill=(242, 190, 40), outline=OUTLINE, width=1.5, radius=4)
    c.rect((11, 5, 34, 40), fill=(56, 58, 66), radius=2.5)
    c.rect((13, 8, 32, 17), fill=(176, 196, 160), outline=OUTLINE, width=0.8)
    c.text((31, 12.8), "12.5", "sans-bold", 7.5, OUTLINE, anchor="rm")
    c.ellipse((15, 21, 30, 36), fill=CHIP, outline=SILVER_DARK, width=1)
    c.line([(22.5, 28.5), (26.5, 23)], WHITE, 1.6)
    for x in (14, 22.5, 31):
        c.ellipse((x - 1.6, 37, x + 1.6, 40.2), fill=RED if x > 30 else CHIP)
    return c.result()


def software_box():
    """The template icon: a boxed software package."""
    c = _canvas()
    c.polygon([(6, 12), (16, 4), (40, 4), (30, 12)], fill=mix(BLUE_LIGHT, WHITE, 0.3),
              outline=OUTLINE, width=1.2)
    c.polygon([(30, 12), (40, 4), (40, 34), (30, 42)], fill=mix(BLUE, OUTLINE, 0.35),
              outline=OUTLINE, width=1.2)
    c.rect((6, 12, 30, 42), fill=BLUE, outline=OUTLINE, width=1.2)
    c.ellipse((10, 19, 26, 35), fill=SILVER, outline=SILVER_DARK, width=0.8)
    c.ellipse((15.5, 24.5, 20.5, 29.5), fill=BLUE)
    c.rect((6.6, 38, 29.4, 40), fill=LIME)
    return c.result()
