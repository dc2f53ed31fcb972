"""A detailed drawing of the Orvex-PCI card, component side, edge connector down."""
from .paint import (CHIP, GOLD, GOLD_LIGHT, PCB, PCB_DARK, PCB_TRACE, SILVER, SILVER_DARK,
                    WHITE, mix)

BOARD_W, BOARD_H = 600, 280
TAB = (50, 530, 34)  # edge connector tab: left, right, depth below the board
NOTCH_X = 128  # the key cut in the edge connector
SILK = (236, 240, 232)
PIN = (176, 182, 190)
SMD = (196, 160, 104)


class _Board:
    """Board coordinates (origin at the board's top-left corner, in board units) to canvas."""

    def __init__(self, canvas, origin, scale):
        self.c, self.ox, self.oy, self.k = canvas, origin[0], origin[1], scale

    def p(self, x, y):
        return (self.ox + x * self.k, self.oy + y * self.k)

    def box(self, x0, y0, x1, y1):
        return (*self.p(x0, y0), *self.p(x1, y1))

    def rect(self, box, fill=None, outline=None, width=1.0, radius=0.0):
        self.c.rect(self.box(*box), fill=fill, outline=outline, width=width * self.k,
                    radius=radius * self.k)

    def ellipse(self, box, fill=None, outline=None, width=1.0):
        self.c.ellipse(self.box(*box), fill=fill, outline=outline, width=width * self.k)

    def line(self, points, fill, width=1.0):
        self.c.line([self.p(x, y) for x, y in points], fill, width * self.k)

    def polygon(self, points, fill=None, outline=None, width=1.0):
        self.c.polygon([self.p(x, y) for x, y in points], fill=fill, outline=outline,
                       width=width * self.k)

    def text(self, xy, text, size, fill=SILK, face="sans-bold", anchor="la"):
        self.c.text(self.p(*xy), text, face, size * self.k, fill, anchor=anchor)


def _outline(b):
    left, right, depth = TAB
    body = [(0, 0), (BOARD_W - 14, 0), (BOARD_W, 14), (BOARD_W, BOARD_H), (right, BOARD_H),
            (right, BOARD_H + depth), (NOTCH_X + 6, BOARD_H + depth), (NOTCH_X + 6, BOARD_H + 14),
            (NOTCH_X, BOARD_H + 14), (NOTCH_X, BOARD_H + depth), (left, BOARD_H + depth),
            (left, BOARD_H), (0, BOARD_H)]
    b.polygon(body, fill=PCB, outline=PCB_DARK, width=2.5)


def _fingers(b):
    left, right, depth = TAB
    x = left + 8
    while x + 5 < right - 6:
        if not NOTCH_X - 6 < x < NOTCH_X + 8:
            b.rect((x, BOARD_H + 9, x + 5, BOARD_H + depth - 2), fill=GOLD, radius=1)
            b.line([(x + 1.2, BOARD_H + 11), (x + 1.2, BOARD_H + depth - 4)], GOLD_LIGHT, 1.0)
        x += 8


def _bus_down(b, x0, y0, lanes, jog, end_y=BOARD_H + 10, jog_at=0.5):
    """Traces leaving a chip's edge downwards, jogging sideways at 45 degrees to the fingers."""
    mid = y0 + (end_y - y0 - abs(jog)) * jog_at
    for i in range(lanes):
        x = x0 + i * 7
        b.line([(x, y0), (x, mid), (x + jog, mid + abs(jog)), (x + jog, end_y)], PCB_TRACE, 1.6)


def _traces(b):
    _bus_down(b, 342, 190, 14, -60, jog_at=0.25)
    _bus_down(b, 157, 150, 8, 12, jog_at=0.7)
    for i in range(6):  # from the ADC to the bridge
        y = 98 + i * 8
        b.line([(218, y), (262, y), (272 + i * 2, y + 10), (320, y + 10)], PCB_TRACE, 1.6)
    for i in range(5):  # to the I/O connector
        y = 70 + i * 22
        b.line([(40, y), (90, y), (108, y - 12 + i * 2), (140, y - 12 + i * 2)], PCB_TRACE, 1.6)


def _qfp(b, box, pins, label_lines):
    x0, y0, x1, y1 = box
    pitch = (x1 - x0 - 16) / (pins - 1)
    for i in range(pins):
        t = x0 + 8 + i * pitch
        b.line([(t, y0 - 7), (t, y1 + 7)], PIN, 2.0)
        u = y0 + 8 + i * pitch * (y1 - y0) / (x1 - x0)
        b.line([(x0 - 7, u), (x1 + 7, u)], PIN, 2.0)
    b.rect(box, fill=CHIP, outline=mix(CHIP, WHITE, 0.25), width=1.5, radius=2)
    b.ellipse((x0 + 8, y0 + 8, x0 + 16, y0 + 16), fill=mix(CHIP, WHITE, 0.3))
    cx = (x0 + x1) / 2
    for n, (text, size) in enumerate(label_lines):
        b.text((cx, y0 + 42 + n * 22), text, size, fill=mix(CHIP, WHITE, 0.72), anchor="mm")


def _soic(b, box, pins, label):
    x0, y0, x1, y1 = box
    pitch = (x1 - x0 - 10) / (pins - 1)
    for i in range(pins):
        t = x0 + 5 + i * pitch
        b.line([(t, y0 - 6), (t, y1 + 6)], PIN, 2.2)
    b.rect(box, fill=CHIP, outline=mix(CHIP, WHITE, 0.25), width=1.2, radius=1.5)
    b.ellipse((x0 + 4, y1 - 9, x0 + 9, y1 - 4), fill=mix(CHIP, WHITE, 0.3))
    b.text(((x0 + x1) / 2, (y0 + y1) / 2), label, 9, fill=mix(CHIP, WHITE, 0.7), anchor="mm")


def _passives(b):
    for x, y in ((250, 162), (266, 162), (470, 196), (486, 196), (235, 60), (251, 60),
                 (84, 246), (100, 246), (520, 130), (520, 146)):
        b.rect((x, y, x + 11, y + 6), fill=SMD, outline=mix(SMD, CHIP, 0.4), width=0.8)
        b.rect((x, y, x + 2.5, y + 6), fill=SILVER)
        b.rect((x + 8.5, y, x + 11, y + 6), fill=SILVER)
    for x, y, label in ((548, 56, "C1"), (548, 108, "C2")):  # electrolytics, from above
        b.ellipse((x - 20, y - 20, x + 20, y + 20), fill=(38, 56, 120), outline=(18, 26, 60),
                  width=2)
        b.ellipse((x - 13, y - 13, x + 13, y + 13), outline=(120, 140, 200), width=1.5)
        b.line([(x - 6, y), (x + 6, y)], (190, 200, 230), 2)
        b.text((x + 24, y - 22), label, 11)


def _crystal(b):
    b.rect((470, 160, 520, 182), fill=SILVER, outline=SILVER_DARK, width=1.5, radius=10)
    b.text((495, 171), "33.000", 9, fill=(60, 64, 72), anchor="mm")
    b.text((472, 150), "Y1", 11)


def _io_connector(b):
    b.rect((-4, 48, 40, 196), fill=SILVER_DARK, outline=(70, 76, 88), width=2, radius=3)
    b.rect((4, 56, 32, 188), fill=(92, 98, 112), radius=2)
    for y in (62, 182):
        b.ellipse((10, y - 6, 26, y + 10), fill=SILVER, outline=(70, 76, 88), width=1.2)
    b.text((46, 40), "J1", 11)


def _bracket(b):
    metal = [(-34, -38), (-4, -38), (-4, BOARD_H + 40), (-14, BOARD_H + 70),
             (-22, BOARD_H + 70), (-22, BOARD_H + 40), (-34, BOARD_H + 28)]
    b.polygon(metal, fill=SILVER, outline=SILVER_DARK, width=2)
    b.rect((-62, -52, -4, -38), fill=mix(SILVER, WHITE, 0.35), outline=SILVER_DARK, width=2)
    b.rect((-52, -48, -36, -42), fill=SILVER_DARK, radius=3)
    b.line([(-28, -30), (-28, BOARD_H + 24)], mix(SILVER, WHITE, 0.6), 2.5)
    for y in (40, 206):
        b.ellipse((-25, y, -13, y + 12), fill=SILVER_DARK)


def _silkscreen(b):
    b.text((150, 246), "ORVEX-PCI", 19)
    b.text((262, 250), "REV 2.1", 12, face="sans")
    b.text((470, 250), "\u00a9 NORDALE 2001", 11, face="sans")
    b.rect((576, 232, 590, 246), fill=(255, 90, 40), outline=PCB_DARK, width=1)  # LED
    b.text((570, 226), "D1", 10, anchor="rs")
    for x, y in ((90, 20), (580, 200), (300, 20)):
        b.ellipse((x - 7, y - 7, x + 7, y + 7), fill=GOLD, outline=PCB_DARK, width=1)
        b.ellipse((x - 3, y - 3, x + 3, y + 3), fill=PCB_DARK)


def draw(canvas, origin, scale):
    """Draws the card with its board's top-left corner at origin; the bracket lies left of it."""
    b = _Board(canvas, origin, scale)
    _bracket(b)
    _outline(b)
    _traces(b)
    _fingers(b)
    _io_connector(b)
    _qfp(b, (330, 60, 450, 180), 16, [("NORDALE", 13), ("OVX-9050", 11), ("0142", 10)])
    b.text((328, 44), "U1", 11)
    _qfp(b, (150, 76, 216, 142), 9, [("ADC", 11)])
    b.text((148, 60), "U2", 11)
    _soic(b, (80, 210, 140, 228), 7, "TL084")
    _soic(b, (226, 198, 298, 218), 8, "DAC 12")
    _soic(b, (466, 96, 512, 116), 4, "24C02")
    _passives(b)
    _crystal(b)
    _silkscreen(b)
