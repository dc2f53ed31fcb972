"""The home page's button glyphs, 88 x 88, drawn over the key colour.

Every shape ends in a dark outline, so the hard edge left where the key starts is dark, and no
blend of the key colour shows against the background.
"""
import colorsys

from PIL import Image

from .paint import (BLUE, BLUE_LIGHT, CHIP, GOLD, GOLD_LIGHT, LIME, PCB, PCB_DARK, PCB_TRACE,
                    SILVER, SILVER_DARK, WHITE, Canvas, mix)

SIZE = 88
OUTLINE = (14, 20, 38)


def _iridescent(angle):
    """The rainbow sheen of a disc's data side, pale over silver."""
    r, g, b = colorsys.hsv_to_rgb((angle / 360 * 2.2) % 1.0, 0.45, 1.0)
    return mix(SILVER, (round(r * 255), round(g * 255), round(b * 255)), 0.45)


def cd_rom():
    c = Canvas(SIZE, SIZE)
    disc = (5, 5, 83, 83)
    c.ellipse(disc, fill=OUTLINE)
    inner = (7.5, 7.5, 80.5, 80.5)
    for a in range(0, 360, 6):
        glint = 200 <= a < 218 or 20 <= a < 38
        c.pieslice(inner, a, a + 6.5, fill=mix(_iridescent(a), WHITE, 0.55 if glint else 0))
    c.ellipse((27, 27, 61, 61), fill=mix(SILVER, WHITE, 0.35), outline=SILVER_DARK, width=1)
    c.ellipse((33, 33, 55, 55), fill=mix(BLUE_LIGHT, WHITE, 0.45), outline=SILVER_DARK, width=1)
    c.ellipse((36.5, 36.5, 51.5, 51.5), fill=OUTLINE)
    c.ellipse((38.5, 38.5, 49.5, 49.5), fill=(0, 0, 0, 0))  # the hole shows the background
    return c.result()


def pci_card():
    c = Canvas(SIZE, SIZE)
    # bracket, left
    c.polygon([(3, 10), (13, 10), (13, 74), (10, 80), (7, 80), (7, 70), (3, 68)], fill=SILVER,
              outline=OUTLINE, width=2)
    c.rect((1, 7, 13, 12), fill=mix(SILVER, WHITE, 0.4), outline=OUTLINE, width=1.6)
    # board and its edge connector
    c.rect((22, 60, 78, 72), fill=PCB, outline=OUTLINE, width=2)
    c.rect((12, 20, 85, 63), fill=PCB, outline=OUTLINE, width=2, radius=2)
    c.rect((23.5, 60, 76.5, 62.5), fill=PCB)
    for x in range(25, 76, 4):
        if not 33 <= x <= 36:
            c.rect((x, 63.5, x + 2.4, 70.5), fill=GOLD)
            c.line([(x + 0.7, 64.5), (x + 0.7, 69.5)], GOLD_LIGHT, 0.7)
    # traces, chips, connector
    for i in range(5):
        x = 50 + i * 4
        c.line([(x, 48), (x, 53), (x - 6, 59), (x - 6, 61)], PCB_TRACE, 1.2)
    for i in range(3):
        c.line([(20, 30 + i * 5), (27, 30 + i * 5)], PCB_TRACE, 1.2)
    c.rect((12, 24, 20, 52), fill=SILVER_DARK, outline=OUTLINE, width=1.2)
    c.rect((44, 27, 66, 48), fill=CHIP, outline=mix(CHIP, WHITE, 0.3), width=1)
    c.ellipse((46.5, 29.5, 49.5, 32.5), fill=mix(CHIP, WHITE, 0.35))
    c.rect((28, 28, 38, 38), fill=CHIP, outline=mix(CHIP, WHITE, 0.3), width=1)
    c.rect((27, 44, 40, 49), fill=CHIP)
    c.ellipse((72, 26, 81, 35), fill=(40, 60, 126), outline=OUTLINE, width=1.2)
    c.ellipse((72, 38, 81, 47), fill=(40, 60, 126), outline=OUTLINE, width=1.2)
    c.rect((79, 54, 82.5, 57.5), fill=(255, 96, 40))
    return c.result()


def catalogue():
    c = Canvas(SIZE, SIZE)
    # a brochure behind, fanned out
    back = Canvas(SIZE, SIZE)
    back.rect((24, 7, 68, 72), fill=mix(GOLD, WHITE, 0.25), outline=OUTLINE, width=2, radius=2)
    back.rect((30, 13, 62, 17), fill=mix(GOLD, OUTLINE, 0.35))
    c.image.alpha_composite(back.image.rotate(-14, Image.BICUBIC, center=(46 * 4, 72 * 4)))
    # pages under the front cover
    c.rect((14, 14, 66, 84), fill=mix(WHITE, SILVER, 0.5), outline=OUTLINE, width=2, radius=2)
    c.line([(17, 82), (64, 82)], SILVER_DARK, 0.8)
    c.rect((10, 10, 62, 80), fill=BLUE, outline=OUTLINE, width=2, radius=2)
    c.rect((11, 11, 16, 79), fill=mix(BLUE, OUTLINE, 0.35))
    c.rect((16, 11, 61, 24), fill=mix(BLUE_LIGHT, WHITE, 0.55))
    for y, length in ((15, 30), (19.5, 20)):
        c.line([(21, y), (21 + length, y)], OUTLINE, 1.8)
    # the card on the cover
    c.rect((22, 34, 54, 52), fill=PCB, outline=PCB_DARK, width=1)
    c.rect((27, 52, 50, 56), fill=GOLD)
    c.rect((34, 38, 42, 46), fill=CHIP)
    c.rect((44, 38, 50, 41), fill=CHIP)
    c.line([(22, 66), (54, 66)], WHITE, 1.6)
    c.line([(22, 71), (46, 71)], mix(WHITE, BLUE, 0.4), 1.6)
    c.rect((16, 75, 61, 77.5), fill=LIME)
    return c.result()


GLYPHS = {
    "logiciels": cd_rom,
    "orvexpci": pci_card,
    "catalogue": catalogue,
}
