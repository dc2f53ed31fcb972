"""The card page's label glyphs: a word on a small blue plate, its colour changing under the
mouse. The plate's rounded corners are left in the key colour."""
from .paint import BLUE, BLUE_LIGHT, Canvas, WHITE, mix

HEIGHT = 26
TEXT = WHITE
TEXT_OVER = (255, 226, 96)
EDGE_DARK = (20, 40, 78)


def plate(width, word, over):
    c = Canvas(width, HEIGHT)
    c.rect((0, 0, width, HEIGHT), fill=EDGE_DARK, radius=5)
    c.rect((1, 1, width - 1, HEIGHT - 1), fill=BLUE_LIGHT, radius=4)
    c.rect((2, 2, width - 2, HEIGHT - 2), fill=BLUE, radius=3)
    c.rect((2, 2, width - 2, HEIGHT / 2), fill=mix(BLUE, BLUE_LIGHT, 0.22), radius=3)
    c.rect((2, HEIGHT / 2 - 3, width - 2, HEIGHT / 2), fill=mix(BLUE, BLUE_LIGHT, 0.22))
    c.text((width / 2 + 0.5, HEIGHT / 2 + 1.5), word, "sans-bold", 16, EDGE_DARK, anchor="mm")
    c.text((width / 2, HEIGHT / 2 + 1), word, "sans-bold", 16, TEXT_OVER if over else TEXT,
           anchor="mm")
    return c.result()


LABELS = {
    "dll": (100, "DLL"),
    "pilote": (99, "Pilote"),
}
