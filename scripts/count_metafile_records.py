#!/usr/bin/env python3
"""Counts the records that a folder of WMF and EMF files uses, by type, with the number of files
that use each, the raster operations of the bitmap records, the brush and pen styles, the EMF+
records inside comments, and whether this tree's players (vcl/formats/*Player.cpp) name the
record: play it, or pass over it as the system does.

Usage: count_metafile_records.py FOLDER OUTPUT
"""
import re
import struct
import sys
from collections import Counter, defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

EMF = dict(enumerate("""- HEADER POLYBEZIER POLYGON POLYLINE POLYBEZIERTO POLYLINETO POLYPOLYLINE POLYPOLYGON
SETWINDOWEXTEX SETWINDOWORGEX SETVIEWPORTEXTEX SETVIEWPORTORGEX SETBRUSHORGEX EOF SETPIXELV
SETMAPPERFLAGS SETMAPMODE SETBKMODE SETPOLYFILLMODE SETROP2 SETSTRETCHBLTMODE SETTEXTALIGN
SETCOLORADJUSTMENT SETTEXTCOLOR SETBKCOLOR OFFSETCLIPRGN MOVETOEX SETMETARGN EXCLUDECLIPRECT
INTERSECTCLIPRECT SCALEVIEWPORTEXTEX SCALEWINDOWEXTEX SAVEDC RESTOREDC SETWORLDTRANSFORM
MODIFYWORLDTRANSFORM SELECTOBJECT CREATEPEN CREATEBRUSHINDIRECT DELETEOBJECT ANGLEARC ELLIPSE
RECTANGLE ROUNDRECT ARC CHORD PIE SELECTPALETTE CREATEPALETTE SETPALETTEENTRIES RESIZEPALETTE
REALIZEPALETTE EXTFLOODFILL LINETO ARCTO POLYDRAW SETARCDIRECTION SETMITERLIMIT BEGINPATH ENDPATH
CLOSEFIGURE FILLPATH STROKEANDFILLPATH STROKEPATH FLATTENPATH WIDENPATH SELECTCLIPPATH ABORTPATH
- GDICOMMENT FILLRGN FRAMERGN INVERTRGN PAINTRGN EXTSELECTCLIPRGN BITBLT STRETCHBLT MASKBLT PLGBLT
SETDIBITSTODEVICE STRETCHDIBITS EXTCREATEFONTINDIRECTW EXTTEXTOUTA EXTTEXTOUTW POLYBEZIER16
POLYGON16 POLYLINE16 POLYBEZIERTO16 POLYLINETO16 POLYPOLYLINE16 POLYPOLYGON16 POLYDRAW16
CREATEMONOBRUSH CREATEDIBPATTERNBRUSHPT EXTCREATEPEN POLYTEXTOUTA POLYTEXTOUTW SETICMMODE
CREATECOLORSPACE SETCOLORSPACE DELETECOLORSPACE GLSRECORD GLSBOUNDEDRECORD PIXELFORMAT DRAWESCAPE
EXTESCAPE - SMALLTEXTOUT FORCEUFIMAPPING NAMEDESCAPE COLORCORRECTPALETTE SETICMPROFILEA
SETICMPROFILEW ALPHABLEND SETLAYOUT TRANSPARENTBLT - GRADIENTFILL SETLINKEDUFIS SETTEXTJUSTIFICATION
COLORMATCHTOTARGETW CREATECOLORSPACEW""".split()))
WMF = {
    0x0000: "EOF", 0x001E: "SAVEDC", 0x0035: "REALIZEPALETTE", 0x0037: "SETPALENTRIES",
    0x00F7: "CREATEPALETTE", 0x0102: "SETBKMODE", 0x0103: "SETMAPMODE", 0x0104: "SETROP2",
    0x0105: "SETRELABS", 0x0106: "SETPOLYFILLMODE", 0x0107: "SETSTRETCHBLTMODE",
    0x0108: "SETTEXTCHAREXTRA", 0x0127: "RESTOREDC", 0x012A: "INVERTREGION",
    0x012B: "PAINTREGION", 0x012C: "SELECTCLIPREGION", 0x012D: "SELECTOBJECT",
    0x012E: "SETTEXTALIGN", 0x0139: "RESIZEPALETTE", 0x0142: "DIBCREATEPATTERNBRUSH",
    0x0149: "SETLAYOUT", 0x01F0: "DELETEOBJECT", 0x01F9: "CREATEPATTERNBRUSH",
    0x0201: "SETBKCOLOR", 0x0209: "SETTEXTCOLOR", 0x020A: "SETTEXTJUSTIFICATION",
    0x020B: "SETWINDOWORG", 0x020C: "SETWINDOWEXT", 0x020D: "SETVIEWPORTORG",
    0x020E: "SETVIEWPORTEXT", 0x020F: "OFFSETWINDOWORG", 0x0211: "OFFSETVIEWPORTORG",
    0x0213: "LINETO", 0x0214: "MOVETO", 0x0220: "OFFSETCLIPRGN", 0x0228: "FILLREGION",
    0x0231: "SETMAPPERFLAGS", 0x0234: "SELECTPALETTE", 0x02FA: "CREATEPENINDIRECT",
    0x02FB: "CREATEFONTINDIRECT", 0x02FC: "CREATEBRUSHINDIRECT", 0x0324: "POLYGON",
    0x0325: "POLYLINE", 0x0410: "SCALEWINDOWEXT", 0x0412: "SCALEVIEWPORTEXT",
    0x0415: "EXCLUDECLIPRECT", 0x0416: "INTERSECTCLIPRECT", 0x0418: "ELLIPSE",
    0x0419: "FLOODFILL", 0x041B: "RECTANGLE", 0x041F: "SETPIXEL", 0x0429: "FRAMEREGION",
    0x0436: "ANIMATEPALETTE", 0x0521: "TEXTOUT", 0x0538: "POLYPOLYGON", 0x0548: "EXTFLOODFILL",
    0x061C: "ROUNDRECT", 0x061D: "PATBLT", 0x0626: "ESCAPE", 0x06FF: "CREATEREGION",
    0x0817: "ARC", 0x081A: "PIE", 0x0830: "CHORD", 0x0922: "BITBLT", 0x0940: "DIBBITBLT",
    0x0A32: "EXTTEXTOUT", 0x0B23: "STRETCHBLT", 0x0B41: "DIBSTRETCHBLT", 0x0D33: "SETDIBTODEV",
    0x0F43: "STRETCHDIB",
}
ROPS = {0x00CC0020: "SRCCOPY", 0x008800C6: "SRCAND", 0x00EE0086: "SRCPAINT",
        0x00660046: "SRCINVERT", 0x00440328: "SRCERASE", 0x00330008: "NOTSRCCOPY",
        0x001100A6: "NOTSRCERASE", 0x00C000CA: "MERGECOPY", 0x00BB0226: "MERGEPAINT",
        0x00F00021: "PATCOPY", 0x00FB0A09: "PATPAINT", 0x005A0049: "PATINVERT",
        0x00550009: "DSTINVERT", 0x00000042: "BLACKNESS", 0x00FF0062: "WHITENESS",
        0x00AA0029: "DSTCOPY (nothing)", 0x00B8074A: "PSDPxax", 0x00E20746: "DSPDxax"}
BRUSH_STYLES = ["SOLID", "NULL", "HATCHED", "PATTERN", "INDEXED", "DIBPATTERN", "DIBPATTERNPT"]
HATCHES = ["HORIZONTAL", "VERTICAL", "FDIAGONAL", "BDIAGONAL", "CROSS", "DIAGCROSS"]
PEN_STYLES = ["SOLID", "DASH", "DOT", "DASHDOT", "DASHDOTDOT", "NULL", "INSIDEFRAME",
              "USERSTYLE", "ALTERNATE"]
ROP2 = ["-", "BLACK", "NOTMERGEPEN", "MASKNOTPEN", "NOTCOPYPEN", "MASKPENNOT", "NOT", "XORPEN",
        "NOTMASKPEN", "MASKPEN", "NOTXORPEN", "NOP", "MERGENOTPEN", "COPYPEN", "MERGEPENNOT",
        "MERGEPEN", "WHITE"]
EMFPLUS = {0x4001: "Header", 0x4002: "EndOfFile", 0x4003: "Comment", 0x4004: "GetDC",
           0x4008: "Object", 0x4009: "Clear", 0x400A: "FillRects", 0x400B: "DrawRects",
           0x400C: "FillPolygon", 0x400D: "DrawLines", 0x400E: "FillEllipse",
           0x400F: "DrawEllipse", 0x4014: "FillPath", 0x4015: "DrawPath", 0x401A: "DrawImage",
           0x401B: "DrawImagePoints", 0x401C: "DrawString", 0x401E: "SetAntiAliasMode",
           0x401F: "SetTextRenderingHint", 0x4021: "SetInterpolationMode",
           0x4022: "SetPixelOffsetMode", 0x4024: "SetCompositingQuality", 0x4025: "Save",
           0x4026: "Restore", 0x402A: "SetWorldTransform", 0x402B: "ResetWorldTransform",
           0x402C: "MultiplyWorldTransform", 0x402F: "SetPageTransform", 0x4030: "ResetClip",
           0x4031: "SetClipRect", 0x4032: "SetClipPath", 0x4033: "SetClipRegion",
           0x4036: "DrawDriverString"}


def rop_name(value):
    return ROPS.get(value, hex(value))


def brush_name(style, hatch):
    name = BRUSH_STYLES[style] if style < len(BRUSH_STYLES) else str(style)
    if name == "HATCHED":
        name += " " + (HATCHES[hatch] if hatch < len(HATCHES) else str(hatch))
    return name


def pen_name(style):
    return PEN_STYLES[style & 15] if style & 15 < len(PEN_STYLES) else str(style & 15)


def rop2_name(mode):
    return ROP2[mode] if mode < len(ROP2) else str(mode)


def handled(player, namespace, header):
    """The values of the records the player names (it plays them, or passes over them as the
    system does), from the tree's sources."""
    values = dict(re.findall(r"\b(k\w+) = (0x[0-9A-Fa-f]+|\d+)",
                             (ROOT / "vcl/formats" / header).read_text()))
    names = set(re.findall(rf"\b{namespace}::(k\w+)\b(?!::)",
                           (ROOT / "vcl/formats" / player).read_text()))
    return {int(values[n], 0) for n in names if n in values}


class Tally:
    def __init__(self):
        self.records = Counter()
        self.files = defaultdict(set)
        self.details = defaultdict(Counter)

    def add(self, kind, name, path, detail=None):
        self.records[(kind, name)] += 1
        self.files[(kind, name)].add(path)
        if detail:
            self.details[(kind, name)][detail] += 1


def emf_records(path, tally):
    data = path.read_bytes()
    at = 0
    while at + 8 <= len(data):
        kind, size = struct.unpack_from("<II", data, at)
        if size < 8:
            break
        body = data[at:at + size]
        name = EMF.get(kind, f"type {kind}")
        detail = None
        if name in ("BITBLT", "STRETCHBLT", "MASKBLT"):
            detail = rop_name(struct.unpack_from("<I", body, 40)[0])
        elif name == "STRETCHDIBITS":
            detail = rop_name(struct.unpack_from("<I", body, 68)[0])
        elif name == "CREATEBRUSHINDIRECT":
            style, _, hatch = struct.unpack_from("<III", body, 12)
            detail = brush_name(style, hatch)
        elif name == "CREATEPEN":
            detail = pen_name(struct.unpack_from("<I", body, 12)[0])
        elif name == "EXTCREATEPEN":
            style = struct.unpack_from("<I", body, 28)[0]
            detail = ("GEOMETRIC " if style & 0x10000 else "COSMETIC ") + pen_name(style) + \
                     " cap %d join %d" % ((style >> 8) & 15, (style >> 12) & 15)
        elif name == "SETROP2":
            detail = rop2_name(struct.unpack_from("<I", body, 8)[0])
        elif name == "SETMAPMODE":
            detail = f"mode {struct.unpack_from('<I', body, 8)[0]}"
        elif name == "MODIFYWORLDTRANSFORM":
            detail = f"mode {struct.unpack_from('<I', body, 32)[0]}"
        elif name == "EXTSELECTCLIPRGN":
            detail = f"mode {struct.unpack_from('<I', body, 12)[0]}"
        elif name == "EXTTEXTOUTW" or name == "EXTTEXTOUTA":
            options = struct.unpack_from("<I", body, 52)[0]
            detail = "options %#x, %s" % (options, "advances" if
                                          struct.unpack_from("<I", body, 72)[0] else "no advances")
        elif name == "GDICOMMENT" and size >= 16:
            if body[12:16] == b"EMF+":
                detail = "EMF+"
                sub = 16
                while sub + 12 <= len(body):
                    plus, _, plus_size = struct.unpack_from("<HHI", body, sub)
                    if plus_size < 12:
                        break
                    tally.add("EMF+", EMFPLUS.get(plus, hex(plus)), path)
                    sub += plus_size
            else:
                detail = repr(body[12:16])
        tally.add("EMF", name, path, detail)
        if kind == 14:
            break
        at += size


def wmf_records(path, tally):
    data = path.read_bytes()
    at = 22 + 18 if data[:4] == b"\xd7\xcd\xc6\x9a" else 18
    while at + 6 <= len(data):
        words, function = struct.unpack_from("<IH", data, at)
        if words < 3:
            break
        body = data[at + 6:at + 2 * words]
        name = WMF.get(function, hex(function))
        detail = None
        if name in ("BITBLT", "DIBBITBLT", "STRETCHBLT", "DIBSTRETCHBLT", "STRETCHDIB", "PATBLT"):
            detail = rop_name(struct.unpack_from("<I", body, 0)[0])
        elif name == "CREATEBRUSHINDIRECT":
            style, _, hatch = struct.unpack_from("<HIH", body, 0)
            detail = brush_name(style, hatch)
        elif name == "CREATEPENINDIRECT":
            detail = pen_name(struct.unpack_from("<H", body, 0)[0])
        elif name == "SETROP2":
            detail = rop2_name(struct.unpack_from("<H", body, 0)[0])
        elif name == "SETMAPMODE":
            detail = f"mode {struct.unpack_from('<H', body, 0)[0]}"
        elif name == "EXTTEXTOUT":
            count, options = struct.unpack_from("<hH", body, 4)
            text_bytes = count + (count & 1)
            rect = 8 if options & 6 else 0
            detail = "options %#x, %s" % (options, "advances" if
                                          len(body) >= 8 + rect + text_bytes + 2 * count
                                          and count else "no advances")
        tally.add("WMF", name, path, detail)
        if function == 0:
            break
        at += 2 * words


def main():
    folder, output = Path(sys.argv[1]).resolve(), Path(sys.argv[2])
    files = sorted(p for p in folder.rglob("*") if p.suffix in (".emf", ".wmf"))
    tally = Tally()
    for path in files:
        (emf_records if path.suffix == ".emf" else wmf_records)(path, tally)
    playable = {"EMF": {EMF.get(v) for v in handled("EmfPlayer.cpp", "emr", "EmfRecords.h")},
                "WMF": {WMF.get(v) for v in handled("WmfPlayer.cpp", "wmf", "WmfRecords.h")}}
    playable["EMF"] |= {"HEADER", "EOF"}
    playable["WMF"] |= {"EOF"}
    writers = Counter(p.parent.name for p in files)
    lines = [f"Records of the {len(files)} files of {folder.relative_to(ROOT)}, by writer: "
             + ", ".join(f"{w} {n}" for w, n in sorted(writers.items())) + ".",
             "Each line: kind, record, how many records, in how many files, whether this tree's "
             "player names it (plays it, or passes over it as the system does);",
             "below it, what the records hold (raster operation, brush or pen style, mode), with "
             "counts.", ""]
    for kind in ("EMF", "WMF", "EMF+"):
        entries = sorted((k for k in tally.records if k[0] == kind),
                         key=lambda k: (-len(tally.files[k]), k[1]))
        for key in entries:
            mark = "" if kind == "EMF+" else (
                "handled" if key[1] in playable[kind] else "NOT HANDLED")
            lines.append(f"{kind:4} {key[1]:26} {tally.records[key]:7} in {len(tally.files[key]):3}"
                         f" files  {mark}")
            for detail, n in sorted(tally.details[key].items(), key=lambda d: -d[1]):
                lines.append(f"       {detail}: {n}")
        lines.append("")
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text("\n".join(lines))


if __name__ == "__main__":
    main()
