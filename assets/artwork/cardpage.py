"""The card page's background: shown at natural size from the top-left, cut at the window's
edges, so everything that matters lies in the top-left 1000 x 700."""
from PIL import ImageFilter

from . import pcicard
from .circuit import bus
from .paint import BLUE, BLUE_LIGHT, Canvas, LIME, WHITE, mix, radial_glow, vertical_gradient

WIDTH, HEIGHT = 1600, 1200
DLL_BUTTON = (160, 224, 130, 33)  # where the page puts its DLL button: x, y, width, height
CARD_ORIGIN = (300, 330)  # top-left corner of the board
CARD_SCALE = 1.0
GRID = (17, 36, 80)
TRACE = (28, 58, 116)


def _grid(canvas):
    for x in range(0, WIDTH + 1, 40):
        canvas.line([(x, 0), (x, HEIGHT)], GRID, 1)
    for y in range(0, HEIGHT + 1, 40):
        canvas.line([(0, y), (WIDTH, y)], GRID, 1)


def _traces(canvas):
    """Faint traces beyond the card, seen only on large windows, running off the edges."""
    bus(canvas, WIDTH + 5, 300, 60, (60, 140, 30, 100, 180), TRACE, inward=-1)
    bus(canvas, WIDTH + 5, 700, -50, (120, 40, 90, 20), TRACE, inward=-1)
    bus(canvas, WIDTH + 5, 960, 45, (30, 150, 80, 110, 50, 160), TRACE, inward=-1)
    bus(canvas, -5, 840, 50, (90, 30, 140, 60), TRACE)
    bus(canvas, -5, 1040, -40, (40, 120, 70), TRACE)


def _title(canvas):
    canvas.text((150, 130), "Orvex-PCI", "logo", 78, WHITE, anchor="ls")
    width = canvas.text_width("Orvex-PCI", "logo", 78)
    canvas.rect((152, 146, 152 + width, 149), fill=BLUE_LIGHT)
    canvas.rect((152, 146, 212, 149), fill=LIME)
    canvas.text((152, 182), "Carte d\u2019acquisition de donn\u00e9es pour bus PCI", "sans", 24,
                mix(BLUE_LIGHT, WHITE, 0.3), anchor="ls")


def _dll_slot(canvas):
    """A quiet panel the DLL button sits in, with its caption beside it."""
    x, y, w, h = DLL_BUTTON
    canvas.rect((x - 10, y - 9, x + w + 330, y + h + 9), fill=(12, 28, 64, 235),
                outline=mix(BLUE, BLUE_LIGHT, 0.4), width=1.5, radius=6)
    canvas.text((x + w + 18, y + h / 2 - 1), "Installer la DLL de la carte", "sans-bold", 21,
                WHITE, anchor="lm")


def _shadow(size):
    """A soft shadow beneath the card's board."""
    layer = Canvas(*size, ss=1)
    x, y = CARD_ORIGIN
    w, h = pcicard.BOARD_W * CARD_SCALE, (pcicard.BOARD_H + pcicard.TAB[2]) * CARD_SCALE
    layer.rect((x + 14, y + 20, x + w + 18, y + h + 16), fill=(0, 0, 8, 150), radius=8)
    return layer.image.filter(ImageFilter.GaussianBlur(14))


def draw():
    """The finished picture, RGB."""
    base = vertical_gradient(WIDTH, HEIGHT, [(0, (7, 15, 38)), (0.5, (12, 28, 66)),
                                             (1, (8, 18, 46))]).convert("RGBA")
    base.alpha_composite(radial_glow(WIDTH, HEIGHT, (600, 500), 640, (46, 98, 182), 0.5))
    grid = Canvas(WIDTH, HEIGHT, ss=1)
    _grid(grid)
    base.alpha_composite(grid.image)
    base.alpha_composite(_shadow((WIDTH, HEIGHT)))
    art = Canvas(WIDTH, HEIGHT, ss=3)
    _traces(art)
    _title(art)
    _dll_slot(art)
    pcicard.draw(art, CARD_ORIGIN, CARD_SCALE)
    base.alpha_composite(art.result())
    return base.convert("RGB")
