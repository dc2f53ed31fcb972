"""Writers for the Windows picture formats the programs load: 8-bit BMP and 4-bit ICO.

Written by hand because Pillow trims short palettes and cannot write 4-bit icons, and the
programs' loaders expect a full 256-entry palette and the classic 16-colour icon layout.
"""
import struct

# The standard 16 colours of the Windows VGA palette, in their usual order.
VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

_INFO_HEADER_SIZE = 40
_PIXELS_PER_METRE = 2835  # 72 dpi


def _rgbquads(palette):
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)


def _info_header(width, height, bits, image_size, colours):
    return struct.pack("<IiiHHIIiiII", _INFO_HEADER_SIZE, width, height, 1, bits, 0,
                       image_size, _PIXELS_PER_METRE, _PIXELS_PER_METRE, colours, 0)


def _bottom_up_rows(rows, stride):
    return b"".join(row.ljust(stride, b"\0") for row in reversed(rows))


def bmp8(width, height, indices, palette):
    """An uncompressed 8-bit BMP; indices are top-down, one byte a pixel."""
    assert len(indices) == width * height and len(palette) == 256
    stride = (width + 3) & ~3
    rows = [bytes(indices[y * width:(y + 1) * width]) for y in range(height)]
    pixels = _bottom_up_rows(rows, stride)
    offset = 14 + _INFO_HEADER_SIZE + 4 * 256
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return (file_header + _info_header(width, height, 8, len(pixels), 256) + _rgbquads(palette)
            + pixels)


def ico4(size, indices, transparent, palette=VGA16):
    """A one-image 16-colour icon; indices top-down 0..15, transparent a list of booleans."""
    assert len(indices) == size * size == len(transparent) and len(palette) == 16
    xor_stride = ((size * 4 + 31) // 32) * 4
    and_stride = ((size + 31) // 32) * 4
    xor_rows, and_rows = [], []
    for y in range(size):
        row = [0 if transparent[y * size + x] else indices[y * size + x] for x in range(size)]
        xor_rows.append(bytes((row[x] << 4) | (row[x + 1] if x + 1 < size else 0)
                              for x in range(0, size, 2)))
        bits = 0
        for x in range(size):
            bits = (bits << 1) | (1 if transparent[y * size + x] else 0)
        bits <<= and_stride * 8 - size
        and_rows.append(bits.to_bytes(and_stride, "big"))
    xor = _bottom_up_rows(xor_rows, xor_stride)
    mask = _bottom_up_rows(and_rows, and_stride)
    # The icon's bitmap height counts the XOR and the AND halves.
    image = (_info_header(size, size * 2, 4, len(xor) + len(mask), 16) + _rgbquads(palette)
             + xor + mask)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size % 256, size % 256, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image
