#!/usr/bin/env python3
"""Writes the metafile fixtures: no Debian tool writes WMF or EMF files, so they are put together
record by record here.

  sample.wmf: placeable WMF, 96 x 64 pixels at 96 dpi (1440 x 960 twips): a red rectangle over the
              whole picture and a blue diamond (a polygon) in its right half, both without an
              outline. (libwmf fills no ellipse, so none is used here.)
  sample.emf: EMF, 96 x 64 pixels (frame 25.40 x 16.93 mm): a yellow rectangle over the whole
              picture and a green ellipse in its right half, both without an outline.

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
    body = b"".join(records)
    words = 9 + len(body) // 2
    largest = max(len(r) // 2 for r in records)
    header = struct.pack("<HHHIHIH", 1, 9, 0x0300, words, 3, largest, 0)
    placeable = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, width, height, inch, 0)
    checksum = 0
    for (word,) in struct.iter_unpack("<H", placeable):
        checksum ^= word
    return placeable + struct.pack("<H", checksum) + header + body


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


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    (out / "sample.wmf").write_bytes(make_wmf())
    (out / "sample.emf").write_bytes(make_emf())


if __name__ == "__main__":
    main()
