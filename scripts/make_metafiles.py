#!/usr/bin/env python3
"""Writes the metafile fixtures: no Debian tool writes WMF or EMF files, so they are put together
record by record here.

  sample.wmf: placeable WMF, 96 x 64 pixels at 96 dpi (1440 x 960 twips): a red rectangle over the
              whole picture and a blue diamond (a polygon) in its right half, both without an
              outline.
  sample.emf: EMF, 96 x 64 pixels (frame 25.40 x 16.93 mm): a yellow rectangle over the whole
              picture and a green ellipse in its right half, both without an outline.

  shapes.wmf: placeable WMF, 120 x 80 pixels, MM_ANISOTROPIC over 240 x 160 units: a white
              background, a rounded rectangle with a thick navy outline, a dashed polyline, an
              ellipse, a pie, a chord and an arc, a two-part polygon with a hole, a 4 x 2 bitmap
              (StretchDIB), "Ab" in black Arial on an opaque yellow background, all between a
              SaveDC and a RestoreDC, and a green rectangle after it.
  shapes.emf: EMF, 120 x 80 pixels: the same drawing with EMF records (16-bit polygons, a
              StretchDIBits bitmap and ExtTextOutW).

  records.emf: EMF, 96 x 64 pixels: one of each record the player draws with since it follows
               paths, raster operations, brushes, pens, text advances, clipping and transforms
               (a disk of four curves in a path, a mask pair, hatched and pattern brushes, a
               geometric pen, spaced text, clip rectangles and a clip path, a world transform,
               regions, gradients): a seed for the fuzzer more than a picture.
  records.wmf: placeable WMF, 96 x 64 pixels: the same for the WMF records (pattern blits, a
               DIB pattern brush, spaced text, clip rectangles, pixels).

Usage: make_metafiles.py OUTPUT_FOLDER
"""
import struct
import sys
from pathlib import Path


def colorref(r, g, b):
    return r | (g << 8) | (b << 16)


def wmf_record(function, *words):
    return struct.pack("<IH", 3 + len(words), function) + struct.pack(f"<{len(words)}h", *words)


def wmf_brush(r, g, b):
    # META_CREATEBRUSHINDIRECT: BS_SOLID, colour, hatch
    return struct.pack("<IHHIH", 7, 0x02FC, 0, colorref(r, g, b), 0)


def wmf_file(records, width, height, inch, objects=16):
    body = b"".join(records)
    words = 9 + len(body) // 2
    largest = max(len(r) // 2 for r in records)
    header = struct.pack("<HHHIHIH", 1, 9, 0x0300, words, objects, largest, 0)
    placeable = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, width, height, inch, 0)
    checksum = 0
    for (word,) in struct.iter_unpack("<H", placeable):
        checksum ^= word
    return placeable + struct.pack("<H", checksum) + header + body


def make_wmf():
    inch, width, height = 1440, 1440, 960
    cx, cy = width * 3 // 4, height // 2
    diamond = [cx, 120, width - 60, cy, cx, height - 120, width // 2 + 60, cy]
    records = [
        wmf_record(0x020B, 0, 0),                  # SetWindowOrg(y, x)
        wmf_record(0x020C, height, width),         # SetWindowExt(y, x)
        struct.pack("<IHHhhI", 8, 0x02FA, 5, 0, 0, 0),  # CreatePenIndirect(PS_NULL): object 0
        wmf_record(0x012D, 0),                     # SelectObject(0)
        wmf_brush(255, 0, 0),                      # object 1
        wmf_record(0x012D, 1),
        wmf_record(0x041B, height, width, 0, 0),   # Rectangle(bottom, right, top, left)
        wmf_brush(0, 0, 255),                      # object 2
        wmf_record(0x012D, 2),
        wmf_record(0x0324, len(diamond) // 2, *diamond),  # Polygon(count, x, y, ...)
        wmf_record(0x0000),                        # EOF
    ]
    return wmf_file(records, width, height, inch, objects=3)


def emr(kind, payload):
    return struct.pack("<II", kind, 8 + len(payload)) + payload


def make_emf():
    width, height = 96, 64
    body = [
        emr(37, struct.pack("<I", 0x80000008)),                           # SelectObject(NULL_PEN)
        emr(39, struct.pack("<IIII", 1, 0, colorref(255, 255, 0), 0)),   # CreateBrushIndirect: 1
        emr(37, struct.pack("<I", 1)),
        emr(43, struct.pack("<iiii", 0, 0, width, height)),              # Rectangle
        emr(39, struct.pack("<IIII", 2, 0, colorref(0, 160, 0), 0)),     # CreateBrushIndirect: 2
        emr(37, struct.pack("<I", 2)),
        emr(42, struct.pack("<iiii", width // 2 + 4, 8, width - 4, height - 8)),  # Ellipse
        emr(14, struct.pack("<III", 0, 16, 20)),                          # EOF
    ]
    frame = (0, 0, round(width * 2540 / 96), round(height * 2540 / 96))
    size = 88 + sum(len(r) for r in body)

    def header(total):
        payload = struct.pack("<iiii", 0, 0, width - 1, height - 1)        # bounds, pixels
        payload += struct.pack("<iiii", *frame)                            # frame, 0.01 mm
        payload += struct.pack("<IIIIHHIII", 0x464D4520, 0x10000, total, len(body) + 1, 3, 0,
                               0, 0, 0)
        payload += struct.pack("<iiii", 1024, 768, 271, 203)               # 96 dpi device
        return emr(1, payload)

    return header(size) + b"".join(body)


def dib_4x2():
    """A 24-bit 4 x 2 bitmap, bottom-up: top row red, green, blue, white; bottom row black."""
    header = struct.pack("<IiiHHIIiiII", 40, 4, 2, 1, 24, 0, 0, 0, 0, 0, 0)
    bottom = bytes(12)
    top = bytes([0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255])
    return header + bottom + top


def face(name, size):
    return name.encode("ascii").ljust(size, b"\0")


def make_shapes_wmf():
    def pen(style, width, r, g, b):
        return struct.pack("<IHHhhI", 8, 0x02FA, style, width, 0, colorref(r, g, b))

    font = struct.pack("<hhhhhBBBBBBBB", -24, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0) + face("Arial", 32)
    hole = [40, 100, 80, 100, 80, 150, 40, 150]
    outer = [20, 90, 100, 90, 100, 158, 20, 158]
    dib = dib_4x2()
    records = [
        wmf_record(0x0103, 8),                       # SetMapMode(MM_ANISOTROPIC)
        wmf_record(0x020B, 0, 0),                    # SetWindowOrg
        wmf_record(0x020C, 160, 240),                # SetWindowExt(y, x)
        wmf_record(0x001E),                          # SaveDC
        pen(5, 0, 0, 0, 0),                          # object 0: null pen
        wmf_record(0x012D, 0),
        wmf_brush(255, 255, 255),                    # object 1
        wmf_record(0x012D, 1),
        wmf_record(0x041B, 160, 240, 0, 0),          # Rectangle: white background
        pen(0, 6, 0, 0, 128),                        # object 2: navy, 6 units
        wmf_record(0x012D, 2),
        wmf_brush(200, 200, 255),                    # object 3
        wmf_record(0x012D, 3),
        wmf_record(0x061C, 30, 30, 70, 110, 10, 10),  # RoundRect(h, w, bottom, right, top, left)
        pen(1, 0, 255, 0, 0),                        # object 4: red dashes
        wmf_record(0x012D, 4),
        wmf_record(0x0325, 3, 10, 80, 60, 76, 110, 80),  # Polyline
        wmf_record(0x012D, 0),
        wmf_record(0x01F0, 2),                       # DeleteObject(2): slot 2 free again
        wmf_brush(255, 128, 0),                      # object 2 again: orange
        wmf_record(0x012D, 2),
        wmf_record(0x0418, 70, 170, 10, 120),        # Ellipse
        wmf_brush(0, 160, 160),                      # object 5
        wmf_record(0x012D, 5),
        wmf_record(0x081A, 10, 230, 40, 230, 70, 230, 10, 180),  # Pie(yE, xE, yS, xS, b, r, t, l)
        wmf_record(0x0830, 150, 180, 150, 230, 150, 230, 90, 180),  # Chord
        pen(0, 2, 0, 0, 0),                          # object 6: black, 2 units
        wmf_record(0x012D, 6),
        wmf_record(0x0817, 130, 110, 130, 190, 150, 190, 110, 110),  # Arc
        wmf_record(0x012D, 0),
        wmf_record(0x0106, 1),                       # SetPolyFillMode(ALTERNATE)
        wmf_record(0x0538, 2, 4, 4, *outer, *hole),  # PolyPolygon: a frame with a hole
        struct.pack("<IHIH", 3 + (22 + len(dib)) // 2, 0x0F43, 0x00CC0020, 0)
        + struct.pack("<8h", 2, 4, 0, 0, 16, 40, 72, 190) + dib,  # StretchDIB
        struct.pack("<IHI", 5, 0x0201, colorref(255, 255, 0)),  # SetBkColor
        wmf_record(0x0102, 2),                       # SetBkMode(OPAQUE)
        struct.pack("<IH", 3 + len(font) // 2, 0x02FB) + font,  # object 7: font
        wmf_record(0x012D, 7),
        struct.pack("<IHH", 3 + 1 + 1 + 2, 0x0521, 2) + b"Ab" + struct.pack("<hh", 74, 120),
        wmf_record(0x0127, -1),                      # RestoreDC(-1)
        wmf_brush(0, 200, 0),                        # object 8
        wmf_record(0x012D, 8),
        wmf_record(0x041B, 159, 239, 152, 200),      # Rectangle, with the restored black pen
        wmf_record(0x0000),
    ]
    return wmf_file(records, 1800, 1200, 1440)


def make_shapes_emf():
    width, height = 120, 80

    def rect(kind, l, t, r, b):
        return emr(kind, struct.pack("<iiii", l, t, r, b))

    def pen(index, style, w, r, g, b):
        return emr(38, struct.pack("<IIiiI", index, style, w, 0, colorref(r, g, b)))

    def brush(index, r, g, b):
        return emr(39, struct.pack("<IIII", index, 0, colorref(r, g, b), 0))

    def select(index):
        return emr(37, struct.pack("<I", index))

    def poly16(kind, points):
        return emr(kind, struct.pack("<iiiiI", 0, 0, 0, 0, len(points) // 2)
                   + struct.pack(f"<{len(points)}h", *points))

    dib = dib_4x2()
    stretch = struct.pack("<iiii", 0, 0, 0, 0) + struct.pack("<iiiiii", 60, 36, 0, 0, 4, 2)
    stretch += struct.pack("<IIIIIIii", 80, 40, 120, len(dib) - 40, 0, 0x00CC0020, 20, 8)
    logfont = struct.pack("<iiiiiBBBBBBBB", -12, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0)
    logfont += "Arial".encode("utf-16-le").ljust(64, b"\0")
    text = "Ab".encode("utf-16-le") + bytes(4)
    exttext = struct.pack("<iiiiIff", 0, 0, 0, 0, 1, 0, 0)
    exttext += struct.pack("<iiIIIiiiiI", 60, 44, 2, 76, 0, 0, 0, 0, 0, 0) + text
    hole = [20, 50, 40, 50, 40, 75, 20, 75]
    outer = [10, 45, 50, 45, 50, 79, 10, 79]
    body = [
        emr(33, b""),                                                     # SaveDC
        select(0x80000008),                                               # NULL_PEN
        brush(1, 255, 255, 255), select(1),
        rect(43, 0, 0, width, height),
        pen(2, 0, 3, 0, 0, 128), select(2),
        brush(3, 200, 200, 255), select(3),
        emr(44, struct.pack("<iiiiii", 5, 5, 55, 35, 15, 15)),            # RoundRect
        pen(4, 1, 0, 255, 0, 0), select(4),
        poly16(87, [5, 40, 30, 38, 55, 40]),                             # Polyline16
        select(0x80000008),
        emr(40, struct.pack("<I", 2)),                                    # DeleteObject(2)
        brush(2, 255, 128, 0), select(2),
        rect(42, 60, 5, 85, 35),                                          # Ellipse
        brush(5, 0, 160, 160), select(5),
        emr(47, struct.pack("<iiiiiiii", 90, 5, 115, 35, 115, 20, 115, 5)),   # Pie
        emr(46, struct.pack("<iiiiiiii", 90, 45, 115, 75, 115, 75, 90, 75)),  # Chord
        pen(6, 0, 1, 0, 0, 0), select(6),
        emr(45, struct.pack("<iiiiiiii", 55, 55, 95, 75, 95, 65, 55, 65)),    # Arc
        select(0x80000008),
        emr(19, struct.pack("<I", 1)),                                    # ALTERNATE
        emr(91, struct.pack("<iiiiII", 0, 0, 0, 0, 2, 8) + struct.pack("<II", 4, 4)
            + struct.pack("<16h", *outer, *hole)),                        # PolyPolygon16
        emr(81, stretch + dib),                                           # StretchDIBits
        emr(25, struct.pack("<I", colorref(255, 255, 0))),                # SetBkColor
        emr(18, struct.pack("<I", 2)),                                    # OPAQUE
        emr(82, struct.pack("<I", 7) + logfont), select(7),               # font
        emr(84, exttext),                                                 # ExtTextOutW
        emr(34, struct.pack("<i", -1)),                                   # RestoreDC
        brush(8, 0, 200, 0), select(8),
        rect(43, 100, 76, 119, 79),
    ]
    return emf_file(body, width, height)


def emf_file(body, width, height):
    """The EMF of the records with its header (96 dpi, 10 handles) and its end record."""
    frame = (0, 0, round(width * 2540 / 96), round(height * 2540 / 96))
    body = body + [emr(14, struct.pack("<III", 0, 16, 20))]
    size = 88 + sum(len(r) for r in body)
    payload = struct.pack("<iiii", 0, 0, width - 1, height - 1)
    payload += struct.pack("<iiii", *frame)
    payload += struct.pack("<IIIIHHIII", 0x464D4520, 0x10000, size, len(body) + 1, 10, 0, 0, 0, 0)
    payload += struct.pack("<iiii", 1024, 768, 271, 203)
    return emr(1, payload) + b"".join(body)


def make_records_emf():
    none = struct.pack("<iiii", 0, 0, 0, 0)
    dib = dib_4x2()
    bits = len(dib) - 40

    def points16(*xy):
        return struct.pack(f"<{len(xy)}h", *xy)

    def stretch_dib(x, y, rop):
        return emr(81, none + struct.pack("<iiiiiiIIIIIIii", x, y, 0, 0, 4, 2, 80, 40, 120, bits,
                                          0, rop, 20, 10) + dib)

    def blt(kind, rop, extra=b""):
        fields = none + struct.pack("<iiiiIii", 50, 30, 20, 10, rop, 0, 0)
        fields += struct.pack("<ffffff", 1, 0, 0, 1, 0, 0) + struct.pack("<II", 0, 0)
        at = 8 + len(fields) + 16 + len(extra)
        return emr(kind, fields + struct.pack("<IIII", at, 40, at + 40, bits) + extra + dib)

    region = struct.pack("<IIII", 32, 1, 2, 32) + struct.pack("<iiii", 80, 0, 96, 64)
    region += struct.pack("<iiii", 80, 0, 96, 8) + struct.pack("<iiii", 88, 8, 96, 16)
    text = "Ab".encode("utf-16-le")
    body = [
        emr(37, struct.pack("<I", 0x80000008)),
        emr(37, struct.pack("<I", 0x80000004)),
        emr(59, b""), emr(27, struct.pack("<ii", 70, 32)),
        emr(88, none + struct.pack("<I", 3) + points16(70, 20, 60, 10, 48, 10)),
        emr(88, none + struct.pack("<I", 3) + points16(36, 10, 26, 20, 26, 32)),
        emr(88, none + struct.pack("<I", 3) + points16(26, 44, 36, 54, 48, 54)),
        emr(88, none + struct.pack("<I", 3) + points16(60, 54, 70, 44, 70, 32)),
        emr(61, b""), emr(60, b""), emr(62, none),
        emr(59, b""), emr(27, struct.pack("<ii", 5, 5)), emr(54, struct.pack("<ii", 20, 5)),
        emr(55, struct.pack("<iiiiiiii", 5, 5, 30, 30, 30, 5, 5, 30)),
        emr(41, struct.pack("<iiIff", 15, 15, 8, 0, 270)),
        emr(56, none + struct.pack("<I", 3) + struct.pack("<iiiiii", 1, 1, 9, 1, 9, 9)
            + bytes([6, 2, 3, 0])),
        emr(60, b""), emr(64, none), emr(68, b""),
        emr(39, struct.pack("<IIII", 1, 2, colorref(0, 0, 255), 5)),
        emr(37, struct.pack("<I", 1)), emr(43, struct.pack("<iiii", 0, 40, 30, 64)),
        emr(94, struct.pack("<IIIIII", 2, 0, 32, 40, 72, bits) + dib),
        emr(37, struct.pack("<I", 2)), emr(43, struct.pack("<iiii", 30, 40, 60, 64)),
        emr(93, struct.pack("<IIIIII", 3, 0, 32, 40, 72, bits) + dib),
        emr(95, struct.pack("<IIIIIIIIII", 4, 0, 0, 0, 0, 0x00012201, 5, 0, colorref(0, 128, 0), 0)),
        emr(37, struct.pack("<I", 4)), emr(27, struct.pack("<ii", 60, 5)),
        emr(54, struct.pack("<ii", 90, 20)),
        stretch_dib(60, 40, 0x008800C6), stretch_dib(60, 40, 0x00EE0086),
        stretch_dib(60, 50, 0x00660046),
        blt(76, 0x00550009), blt(77, 0x00F00021), blt(116, colorref(255, 0, 0)),
        blt(114, 0x01FF0000),
        blt(78, 0xCCAA0020, struct.pack("<iiIIIII", 0, 0, 0, 0, 0, 0, 0)),
        emr(20, struct.pack("<I", 7)), emr(43, struct.pack("<iiii", 1, 1, 5, 5)),
        emr(20, struct.pack("<I", 13)),
        emr(22, struct.pack("<I", 1)), emr(24, struct.pack("<I", colorref(128, 0, 0))),
        emr(84, none + struct.pack("<Iffii", 1, 1, 1, 40, 30)
            + struct.pack("<IIIiiiiI", 2, 76, 0x0004, 30, 20, 80, 40, 80) + text
            + struct.pack("<ii", 12, 12)),
        emr(33, b""),
        emr(30, struct.pack("<iiii", 10, 10, 80, 50)),
        emr(29, struct.pack("<iiii", 20, 20, 30, 30)),
        emr(26, struct.pack("<ii", 2, 2)),
        emr(36, struct.pack("<ffffffI", 1, 0.2, -0.2, 1, 3, 3, 2)),
        emr(42, struct.pack("<iiii", 40, 20, 60, 40)),
        emr(35, struct.pack("<ffffff", 2, 0, 0, 2, 0, 0)),
        emr(44, struct.pack("<iiiiii", 5, 5, 15, 12, 4, 4)),
        emr(34, struct.pack("<i", -1)),
        emr(75, struct.pack("<II", len(region), 1) + region),
        emr(71, none + struct.pack("<II", len(region), 1) + region),
        emr(74, none + struct.pack("<I", len(region)) + region),
        emr(75, struct.pack("<II", 0, 5)),
        emr(15, struct.pack("<iiI", 3, 3, colorref(255, 0, 255))),
        emr(57, struct.pack("<I", 2)), emr(45, struct.pack("<iiiiiiii", 60, 10, 90, 30, 90, 20, 60, 20)),
        emr(118, none + struct.pack("<III", 2, 1, 0) + struct.pack("<iiHHHH", 0, 56, 0xFF00, 0, 0, 0)
            + struct.pack("<iiHHHH", 10, 64, 0, 0, 0xFF00, 0) + struct.pack("<II", 0, 1)),
        emr(118, none + struct.pack("<III", 3, 1, 2) + struct.pack("<iiHHHH", 86, 64, 0xFF00, 0, 0, 0)
            + struct.pack("<iiHHHH", 96, 64, 0, 0xFF00, 0, 0)
            + struct.pack("<iiHHHH", 96, 54, 0, 0, 0xFF00, 0) + struct.pack("<III", 0, 1, 2)),
    ]
    return emf_file(body, 96, 64)


def make_records_wmf():
    dib = dib_4x2()
    words = list(struct.unpack(f"<{len(dib) // 2}h", dib))
    text = list(struct.unpack("<2h", b"Abc\0")) + [10, 11, 12]
    records = [
        wmf_record(0x0107, 3),
        wmf_record(0x0142, 3, 0, *words),                 # DibCreatePatternBrush: object 0
        wmf_record(0x012D, 0),
        wmf_record(0x061D, 0x0021, 0x00F0, 30, 40, 0, 0),  # PatBlt(PATCOPY)
        wmf_record(0x061D, 0x0009, 0x0055, 10, 10, 5, 5),  # PatBlt(DSTINVERT)
        struct.pack("<IHHIH", 7, 0x02FC, 2, colorref(0, 0, 255), 4),  # hatched brush: object 1
        wmf_record(0x012D, 1),
        wmf_record(0x041B, 60, 90, 40, 50),
        wmf_record(0x0416, 50, 80, 10, 10),                # IntersectClipRect
        wmf_record(0x0415, 30, 30, 20, 20),                # ExcludeClipRect
        wmf_record(0x0220, 2, 2),                          # OffsetClipRgn
        wmf_record(0x0104, 7),                             # SetROP2(R2_XORPEN)
        wmf_record(0x0418, 40, 60, 20, 40),
        wmf_record(0x0104, 13),
        wmf_record(0x0A32, 30, 40, 3, 0, *text),           # ExtTextOut with advances
        wmf_record(0x041F, 0x00FF, 0x0000, 3, 3),          # SetPixel
        wmf_record(0x0940, 0x0020, 0x0088, 0, 0, 2, 4, 0, 0, *words),  # DibBitBlt(SRCAND)
        wmf_record(0x0B41, 0x0086, 0x00EE, 2, 4, 0, 0, 10, 20, 5, 60, *words),  # SRCPAINT
        wmf_record(0x0000),
    ]
    return wmf_file(records, 96, 64, 96, objects=4)


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    (out / "sample.wmf").write_bytes(make_wmf())
    (out / "sample.emf").write_bytes(make_emf())
    (out / "shapes.wmf").write_bytes(make_shapes_wmf())
    (out / "shapes.emf").write_bytes(make_shapes_emf())
    (out / "records.emf").write_bytes(make_records_emf())
    (out / "records.wmf").write_bytes(make_records_wmf())


if __name__ == "__main__":
    main()
