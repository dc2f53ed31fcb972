#!/usr/bin/env python3
"""Writes the picture fixtures that test the limits: small files whose headers ask for more than
a picture may have, and an icon whose image is PNG-compressed.

  png-entry.ico              a 32 x 32 image stored as PNG (left half green, right half clear)
  no-mask.ico                a 32 x 32 24-bit image without its mask (left half green, right
                             half blue), as some icon writers leave it
  rle-4096.bmp               run-length 8-bit, 4096 x 4096 declared in about 1 KB
  palette-over-depth.bmp     4 bits a pixel with 17 colours declared
  rle-palette-over-depth.bmp run-length 8-bit with 300 colours declared
  frame-60000.jpg            sample.jpg with its frame rewritten to 60000 x 60000
  entry-60000.ico            a 32 x 32 entry whose bitmap header says 60000 x 60000
  frame-4096.emf             sample.emf with a frame of 4096 x 4096 pixels
  objects-65535.wmf          65535 objects declared, 2000 created and selected, one drawn
  bogus-dib.wmf              a StretchDIB whose bitmap header declares 45 x 45 at 24 bits with
                             no room for its rows

Usage: make_picture_limits.py PICTURES_FOLDER (sample.jpg and sample.emf must be there)
"""
import struct
import sys
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from make_metafiles import colorref, wmf_brush, wmf_file, wmf_record  # noqa: E402


def png(width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def icon(image, width=32, height=32, bits=32):
    entry = struct.pack("<BBBBHHII", width, height, 0, 0, 1, bits, len(image), 22)
    return struct.pack("<HHH", 0, 1, 1) + entry + image


def bmp(width, height, bits, compression, colors, palette_entries, pixels):
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression, len(pixels), 0, 0,
                       colors, 0)
    palette = bytes(4 * palette_entries)
    at = 14 + len(info) + len(palette)
    return struct.pack("<2sIHHI", b"BM", at + len(pixels), 0, 0, at) + info + palette + pixels


def main():
    out = Path(sys.argv[1])
    green, clear = bytes([0, 192, 0, 255]), bytes(4)
    rows = [green * 16 + clear * 16 for _ in range(32)]
    (out / "png-entry.ico").write_bytes(icon(png(32, 32, rows)))
    colours = (bytes([0, 255, 0]) * 16 + bytes([255, 0, 0]) * 16) * 32
    info = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 24, 0, len(colours), 0, 0, 0, 0)
    (out / "no-mask.ico").write_bytes(icon(info + colours, bits=24))

    # Each row: one run of 255 and the rest left to the end-of-line; then end of bitmap.
    runs = (bytes([255, 1, 0, 0]) * 200) + bytes([0, 1])
    (out / "rle-4096.bmp").write_bytes(bmp(4096, 4096, 8, 1, 0, 256, runs))
    (out / "palette-over-depth.bmp").write_bytes(bmp(8, 8, 4, 0, 17, 17, bytes(32)))
    (out / "rle-palette-over-depth.bmp").write_bytes(bmp(8, 8, 8, 1, 300, 300, bytes([0, 1])))

    jpg = bytearray((out / "sample.jpg").read_bytes())
    for marker in (0xC0, 0xC1, 0xC2):
        at = jpg.find(bytes([0xFF, marker]))
        if at > 0:
            jpg[at + 5:at + 9] = struct.pack(">HH", 60000, 60000)
            break
    (out / "frame-60000.jpg").write_bytes(bytes(jpg))

    header = struct.pack("<IiiHHIIiiII", 40, 60000, 120000, 1, 32, 0, 0, 0, 0, 0, 0)
    (out / "entry-60000.ico").write_bytes(icon(header + bytes(64)))

    emf = bytearray((out / "sample.emf").read_bytes())
    side = round(4096 * 2540 / 96)
    emf[24:40] = struct.pack("<iiii", 0, 0, side, side)
    (out / "frame-4096.emf").write_bytes(bytes(emf))

    records = [wmf_record(0x012D, 0)]
    for i in range(2000):
        records += [wmf_brush(i % 256, 0, 0), wmf_record(0x012D, i)]
    records += [wmf_record(0x041B, 960, 1440, 0, 0), wmf_record(0x0000)]
    (out / "objects-65535.wmf").write_bytes(wmf_file(records, 1440, 960, 1440, objects=65535))

    dib = struct.pack("<IiiHHIIiiII", 40, 45, 45, 1, 24, 0, 0, 0, 0, 0, 0) + bytes(16)
    stretch = struct.pack("<IHI", 3 + (22 + len(dib)) // 2, 0x0F43, 0x00CC0020)
    stretch += struct.pack("<H8h", 0, 45, 45, 0, 0, 960, 1440, 0, 0) + dib
    (out / "bogus-dib.wmf").write_bytes(wmf_file([stretch, wmf_record(0x0000)], 1440, 960, 1440))


if __name__ == "__main__":
    main()
