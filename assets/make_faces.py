#!/usr/bin/python3
"""Makes the faces the Linux programs carry (assets/fonts/): Debian's Liberation Sans 2, metrics
of Arial, reduced to the characters the programs can show and renamed, as its licence asks of a
modified version. Its outputs are checked in, so a build needs none of this; run it again after
changing the character set:

    /usr/bin/python3 assets/make_faces.py

Needs fonttools and the fonts (Debian: python3-fonttools fonts-liberation2; scripts/deps.sh assets).
"""
import re
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

ROOT = Path(__file__).resolve().parent.parent
FONTS = ROOT / "assets" / "fonts"
SOURCE = Path("/usr/share/fonts/truetype/liberation2")
COPYRIGHT = Path("/usr/share/doc/fonts-liberation2/copyright")
# The licence reserves "Liberation" and "Arimo" for the original.
FAMILY = "Nordale Sans"
STYLES = {"Regular": "Regular", "Bold": "Bold", "Italic": "Italic", "BoldItalic": "Bold Italic"}


def code_page():
    """Windows-1252 as the programs decode it: every byte but the five it leaves undefined."""
    return {ord(bytes([b]).decode("cp1252")) for b in range(0x20, 0x100)
            if b not in (0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D)}


def best_fit():
    """The characters vcl/base/AnsiBestFit.cpp gives a look-alike, read from its table, and the
    full-width forms."""
    source = re.sub(r"//[^\n]*", "", (ROOT / "vcl" / "base" / "AnsiBestFit.cpp").read_text())
    chars = set(range(0xFF01, 0xFF5F))
    for first, literals in re.findall(r'\{0x([0-9A-F]+),((?:\s*"(?:[^"\\]|\\.)*")+)\}', source):
        body = "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', literals))
        looks = bytes(body, "latin-1").decode("unicode_escape")
        chars |= {int(first, 16) + i for i, c in enumerate(looks) if c != "?"}
    return chars


def make_face(style, chars):
    options = subset.Options()
    options.name_IDs = ["*"]  # the copyright and licence fields travel with the face
    options.name_languages = ["*"]
    options.hinting = True  # the programs draw with full hinting
    options.layout_features = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    font = TTFont(SOURCE / f"LiberationSans-{style}.ttf")
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(chars))
    subsetter.subset(font)
    names = font["name"]
    subfamily = STYLES[style]
    full = FAMILY if style == "Regular" else f"{FAMILY} {subfamily}"
    for record in list(names.names):
        if record.nameID in (1, 16):
            names.setName(FAMILY, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID in (4, 18):
            names.setName(full, record.nameID, record.platformID, record.platEncID, record.langID)
        elif record.nameID in (3, 6, 20):
            names.setName(full.replace(" ", "") if record.nameID == 6 else full,
                          record.nameID, record.platformID, record.platEncID, record.langID)
    names.names = [r for r in names.names if r.nameID not in (21, 22)]
    path = FONTS / f"NordaleSans-{style}.ttf"
    font.save(path)
    print(f"{path.relative_to(ROOT)}  {path.stat().st_size} bytes")


def licence():
    """The copyright lines and the licence, as Debian ships them."""
    text = COPYRIGHT.read_text()
    block = text.split("\n\n")[1]
    lines = []
    for line in block.splitlines()[1:]:
        if line.startswith("License:"):
            continue
        line = line[1:] if line.startswith(" ") else line
        lines.append("" if line == "." else line)
    header = (f"The faces \"{FAMILY}\" that the Linux programs carry are Liberation Sans 2, reduced\n"
              "to the characters the programs show and renamed, as the licence below asks of a\n"
              "modified version.\n\n")
    (FONTS / "OFL.txt").write_text(header + "\n".join(lines).rstrip() + "\n")


def main():
    FONTS.mkdir(exist_ok=True)
    chars = code_page() | best_fit()
    for style in STYLES:
        make_face(style, chars)
    licence()


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    main()
