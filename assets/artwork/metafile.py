"""The chart recorder's icon as a placeable Windows metafile, built with the record helpers of
scripts/make_metafiles.py. Only rectangles, polygons and polylines."""
import struct
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from make_metafiles import colorref, wmf_brush, wmf_file, wmf_record  # noqa: E402

from .paint import BLUE, PAPER, RED, SILVER, WHITE  # noqa: E402
from .products import OUTLINE, SIZE  # noqa: E402

UNITS = 16  # logical units a pixel, for sub-pixel shapes
GRID = (200, 220, 240)
PS_NULL, PS_SOLID = 5, 0


class _Metafile:
    def __init__(self):
        self.records, self.objects, self._brush = [], 0, None
        self._select(struct.pack("<IHHhhI", 8, 0x02FA, PS_NULL, 0, 0, 0))  # CreatePenIndirect

    def _select(self, create_record):
        self.records += [create_record, wmf_record(0x012D, self.objects)]  # SelectObject
        self.objects += 1

    def brush(self, colour):
        if colour != self._brush:
            self._select(wmf_brush(*colour))
            self._brush = colour

    def pen(self, colour, width):
        self._select(struct.pack("<IHHhhI", 8, 0x02FA, PS_SOLID, round(width * UNITS), 0,
                                 colorref(*colour)))

    def rect(self, x0, y0, x1, y1, colour):
        self.brush(colour)
        box = [round(v * UNITS) for v in (y1, x1, y0, x0)]
        self.records.append(wmf_record(0x041B, *box))  # Rectangle(bottom, right, top, left)

    def polygon(self, points, colour):
        self.brush(colour)
        coords = [round(v * UNITS) for p in points for v in p]
        self.records.append(wmf_record(0x0324, len(points), *coords))

    def polyline(self, points, colour, width):
        self.pen(colour, width)
        coords = [round(v * UNITS) for p in points for v in p]
        self.records.append(wmf_record(0x0325, len(points), *coords))
        self.records.append(wmf_record(0x012D, 0))  # back to the null pen, object 0

    def bytes(self):
        extent = SIZE * UNITS
        records = [wmf_record(0x020B, 0, 0), wmf_record(0x020C, extent, extent)]  # window
        records += self.records + [wmf_record(0x0000)]
        return wmf_file(records, extent, extent, 96 * UNITS, self.objects)


def chart_recorder():
    """The same drawing as products.chart_recorder, in metafile records."""
    m = _Metafile()
    m.rect(0, 0, SIZE, SIZE, PAPER)
    m.rect(5.25, 2.25, 39.75, 42.75, OUTLINE)
    m.rect(6.75, 3.75, 38.25, 41.25, WHITE)
    for x in range(10, 38, 5):
        m.rect(x - 0.5, 8, x + 1.5, 41.25, GRID)
    for y in range(10, 42, 5):
        m.rect(6.75, y - 0.5, 38.25, y + 1.5, GRID)
    points = [(7, 38), (11, 33), (14, 35), (18, 24), (22, 27), (26, 16), (30, 20), (34, 11)]
    m.polyline(points, RED, 1.5)
    m.polygon([(33.4, 10.2), (40, 5), (42.8, 8), (36.6, 13.6)], OUTLINE)
    m.polygon([(34.4, 10.8), (40, 6.4), (41.6, 8.1), (36.4, 12.5)], BLUE)
    m.rect(2.35, 0.35, 42.65, 7.65, OUTLINE)
    m.rect(3.65, 1.65, 41.35, 6.35, SILVER)
    return m.bytes()
