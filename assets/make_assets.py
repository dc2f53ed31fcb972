#!/usr/bin/python3
"""Draws the programs' pictures and the demo CD's data. Its outputs are checked in, so a build
needs none of this; run it again after changing the artwork:

    /usr/bin/python3 assets/make_assets.py

Needs Pillow (Debian: python3-pil) and the Liberation, DejaVu and URW fonts.
"""
import io
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, str(Path(__file__).resolve().parent))

from artwork import cardpage, catalogue, demo, glyphs, home, icons, labels, products  # noqa: E402
from artwork.paint import KEY, keyed, lighten, palettise  # noqa: E402
from artwork.winpics import bmp8  # noqa: E402

ASSETS = Path(__file__).resolve().parent
MEDIUM = ASSETS.parent / "demo" / "medium"


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)
    print(f"{path.relative_to(ASSETS.parent)}  {len(data)} bytes")


def background(name, picture):
    write(ASSETS / name, bmp8(*picture.size, *palettise(picture)))


def keyed_pair(stem, normal, over=None):
    """The normal and over pictures of a glyph. Without an over picture, the over version is
    the normal one with a lighter palette, pixel for pixel the same drawing."""
    rgb, mask = keyed(normal)
    indices, palette = palettise(rgb, mask)
    write(ASSETS / f"{stem}.bmp", bmp8(*normal.size, indices, palette))
    if over is None:
        lighter = [lighten(c) for c in palette[:255]] + [KEY]
        assert KEY not in lighter[:255]
        write(ASSETS / f"{stem}_over.bmp", bmp8(*normal.size, indices, lighter))
    else:
        write(ASSETS / f"{stem}_over.bmp", bmp8(*over.size, *palettise(*keyed(over))))


def main():
    background("fond_accueil.bmp", home.draw())
    background("fond_orvexpci.bmp", cardpage.draw())
    for name, draw in glyphs.GLYPHS.items():
        keyed_pair(f"glyph_{name}", draw())
    for name, (width, word) in labels.LABELS.items():
        keyed_pair(f"label_{name}", labels.plate(width, word, False),
                   labels.plate(width, word, True))
    template = io.BytesIO()
    products.software_box().save(template, "JPEG", quality=95, subsampling=0)
    write(ASSETS / "exemple.jpg", template.getvalue())
    for name, draw in icons.ICONS.items():
        write(ASSETS / name, icons.encode(draw()))
    pdf = io.BytesIO()
    catalogue.save(catalogue.pages(), pdf)
    write(ASSETS / "catalogue.pdf", pdf.getvalue())
    write(MEDIUM / "Catalogue" / "catalogue.pdf", pdf.getvalue())
    for path, data in demo.files().items():
        write(MEDIUM / path, data)


if __name__ == "__main__":
    main()
