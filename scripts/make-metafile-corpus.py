#!/usr/bin/env python3
"""Remakes the corpus of WMF and EMF files written by real programs (tests/data/metafiles/real):
each writer that Debian packages exports free artwork that Debian ships, and beside each file go
its manifest (writer, source, licence, command) and the system's drawing of it (the reference PNG,
played by GDI under wine). Not part of the test suite: run by hand, as root, when a writer or the
artwork is to change; it installs what it uses with apt-get.

  scripts/make-metafile-corpus.py            files, manifests, references and the records count
  scripts/make-metafile-corpus.py files W... the files and manifests of writers W only (their
                                             folder's names), then the references
  scripts/make-metafile-corpus.py references the references and the records count only
  scripts/make-metafile-corpus.py records    the records count only (docs/metafiles)
"""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CORPUS = ROOT / "tests/data/metafiles/real"
RECORDS_COUNT = ROOT / "docs/metafiles/corpus-records.txt"
PACKAGES = [
    "inkscape", "libreoffice-draw", "pstoedit", "gnuplot-nox", "fig2dev", "ghostscript",
    "tango-icon-theme", "openclipart-svg", "xfig-libs", "imagemagick", "wine64", "xvfb", "xauth",
]
# A file larger than this is no icon: the next candidate is taken instead.
MAX_BYTES = 100_000
# Pictures wider or higher than this (in pixels at 96 dpi) are drawn smaller by their writer.
MAX_PIXELS = 200

TANGO = Path("/usr/share/icons/Tango/scalable")
CLIPART = Path("/usr/share/openclipart/svg")
XFIG = Path("/usr/share/xfig/Libraries")
LICENCES = {
    "tango-icon-theme": "public domain (Debian tango-icon-theme copyright)",
    "openclipart-svg": "public domain, Creative Commons Public Domain Dedication "
                       "(Debian openclipart-svg copyright)",
    "xfig-libs": "xfig licence (MIT-like permission notice, Debian xfig-libs copyright)",
    "gnuplot": "drawn by gnuplot from the commands in this manifest (no artwork)",
}
# Where GDI under wine draws a record otherwise than Windows does, and what the reference does
# instead (tests/windows/corpus/SystemMetafileDrawing.cpp): written into the manifest of each file that
# has such a record. The tests hold our players to what Windows draws.
EMR_EXTCREATEPEN = 95
WINE_NOTES = {
    "EMR_EXTCREATEPEN": "64-bit wine 8.0 reads the record's EXTLOGPEN32 as its own EXTLOGPEN, "
                        "whose 8-byte hatch moves the fields 4 bytes on, and makes no pen (the "
                        "outlines drawn with it go missing, or are drawn with the pen selected "
                        "before); Windows makes the pen the record describes. The reference makes "
                        "it with ExtCreatePen from the record's fields, as Windows does.",
    "META_DELETEOBJECT": "wine deletes an object at once at this record even while a state kept "
                         "by SaveDC still has it selected, so that the RestoreDC after it selects "
                         "nothing and the shapes drawn then lose their fill or outline; Windows "
                         "keeps an object that a saved state selects (a saved state holds its "
                         "objects as a device context does) until no state selects it. The "
                         "reference keeps it so.",
}


def emf_record_types(path):
    data = path.read_bytes()
    types, at = set(), 0
    while at + 8 <= len(data):
        kind, size = struct.unpack_from("<II", data, at)
        types.add(kind)
        if size < 8 or kind == 14:
            break
        at += size
    return types


def wmf_deletes_saved_objects(path):
    """Whether a DeleteObject record deletes an object that a state saved by SaveDC selects."""
    creating = {0x00F7, 0x0142, 0x01F9, 0x02FA, 0x02FB, 0x02FC, 0x06FF}
    data = path.read_bytes()
    table, selected, saved, at = {}, {}, [], 22 + 18
    while at + 6 <= len(data):
        words, function = struct.unpack_from("<IH", data, at)
        if words < 3 or function == 0:
            break
        parameter = struct.unpack_from("<H", data, at + 6)[0] if words > 3 else None
        if function in creating:
            slot = min(set(range(len(table) + 1)) - set(table))
            table[slot] = (function, at)
        elif function == 0x012D and parameter in table:  # SelectObject
            selected[table[parameter][0]] = table[parameter]
        elif function == 0x01F0 and parameter in table:  # DeleteObject
            if any(table[parameter] in state.values() for state in saved):
                return True
            del table[parameter]
        elif function == 0x001E:  # SaveDC
            saved.append(dict(selected))
        elif function == 0x0127 and saved:  # RestoreDC
            selected = saved.pop()
        at += 2 * words
    return False


def wine_faults(path):
    if path.suffix == ".emf":
        return ["EMR_EXTCREATEPEN"] if EMR_EXTCREATEPEN in emf_record_types(path) else []
    return ["META_DELETEOBJECT"] if wmf_deletes_saved_objects(path) else []


def note_wine(path):
    """Writes the wine lines of a file's manifest from the records it has."""
    manifest = Path(f"{path}.txt")
    lines = [l for l in manifest.read_text().splitlines() if not l.startswith("wine:")]
    lines += [f"wine: {record}: {WINE_NOTES[record]}" for record in wine_faults(path)]
    manifest.write_text("\n".join(lines) + "\n")


def run(args, **kw):
    return subprocess.run(args, check=True, stdin=subprocess.DEVNULL, **kw)


def debian_version(package):
    out = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", package],
                         capture_output=True, text=True)
    return out.stdout.strip() or "?"


def tango_icons():
    return sorted(p for p in TANGO.glob("*/*.svg") if not p.is_symlink())


def svg_size(path):
    head = path.read_text(errors="replace")[:4000]
    tag = re.search(r"<svg[^>]*>", head, re.S)
    if not tag:
        return None
    size = [re.search(rf'\s{name}="([\d.]+)(px)?"', tag.group(0)) for name in ("width", "height")]
    return None if None in size else tuple(float(m.group(1)) for m in size)


def clipart(flat=False):
    """Small clip art, a few from each of the collection's folders; flat: without gradients or
    transparency (which the PostScript route cannot carry)."""
    picked = []
    for folder in sorted(p for p in CLIPART.iterdir() if p.is_dir()):
        candidates = []
        for p in sorted(folder.rglob("*.svg")):
            if p.is_symlink() or p.stat().st_size > 40_000:
                continue
            size = svg_size(p)
            if not size or not all(40 <= v <= MAX_PIXELS for v in size):
                continue
            text = p.read_text(errors="replace")
            if flat and re.search(r"Gradient|opacity:0\.|opacity=\"0\.", text):
                continue
            candidates.append(p)
        picked += candidates[len(candidates) // 3::max(1, len(candidates) // 2)][:2]
    return picked


def xfig_drawings():
    """One drawing of each of xfig's libraries, the one in the middle of its sorted list."""
    picked = []
    for folder in sorted(p for p in XFIG.iterdir() if p.is_dir()):
        drawings = sorted(folder.rglob("*.fig"))
        if drawings:
            picked.append(drawings[len(drawings) // 2])
    return picked


def package_of(path):
    path = str(path)
    if path.startswith(str(TANGO)):
        return "tango-icon-theme"
    if path.startswith(str(CLIPART)):
        return "openclipart-svg"
    if path.startswith(str(XFIG)):
        return "xfig-libs"
    return "gnuplot"


def picture_size(path):
    """The picture's natural size in pixels at 96 dpi, as the launcher takes it, or None."""
    data = path.read_bytes()
    if len(data) < 88:
        return None
    if path.suffix == ".emf":
        left, top, right, bottom = (int.from_bytes(data[24 + 4 * i:28 + 4 * i], "little",
                                                   signed=True) for i in range(4))
        return round((right - left) * 96 / 2540), round((bottom - top) * 96 / 2540)
    if data[:4] != b"\xd7\xcd\xc6\x9a":
        return None
    left, top, right, bottom = (int.from_bytes(data[6 + 2 * i:8 + 2 * i], "little", signed=True)
                                for i in range(4))
    inch = int.from_bytes(data[14:16], "little")
    return round((right - left) * 96 / inch), round((bottom - top) * 96 / inch)


class Writer:
    """Writes files of one kind with one program, into CORPUS/<name>."""

    def __init__(self, name, program, package, extension):
        self.name, self.program, self.package, self.extension = name, program, package, extension
        self.folder = CORPUS / name

    def version(self):
        return f"{self.program} (Debian {self.package} {debian_version(self.package)})"

    def keep(self, made, source, stem, command, licence_package=None):
        """Keeps a file the writer made when it is a small picture; says whether it did."""
        if not made.exists() or not 0 < made.stat().st_size <= MAX_BYTES:
            return False
        size = picture_size(made)
        if not size or not all(0 < v <= 2 * MAX_PIXELS for v in size):
            return False
        target = self.folder / f"{stem}{self.extension}"
        shutil.copyfile(made, target)
        package = licence_package or package_of(source)
        lines = [
            f"writer: {self.version()}",
            f"source: {source} (Debian {package} {debian_version(package)})"
            if package != "gnuplot" else "source: the gnuplot commands below",
            f"licence: {LICENCES[package]}",
            f"command: {command}",
            f"size: {size[0]} x {size[1]} pixels",
        ]
        Path(f"{target}.txt").write_text("\n".join(lines) + "\n")
        return True


def stem_of(source):
    return re.sub(r"[^a-z0-9]+", "-", source.stem.lower()).strip("-")


# Each writer's function writes one file from one source into work and returns the file's path
# and the command that wrote it, with SOURCE and OUT for the paths.
def inkscape(writer, source, work):
    out = work / f"{stem_of(source)}{writer.extension}"
    kind = writer.extension[1:]
    subprocess.run(["inkscape", str(source), f"--export-type={kind}", f"--export-filename={out}"],
                   stdin=subprocess.DEVNULL, capture_output=True)
    return out, f"inkscape SOURCE --export-type={kind} --export-filename=OUT"


def libreoffice(writer, source, work):
    kind = writer.extension[1:]
    env = dict(os.environ, HOME=str(work / "home"))
    subprocess.run(["soffice", "--headless", "--convert-to", kind, "--outdir", str(work / kind),
                    str(source)], stdin=subprocess.DEVNULL, capture_output=True, env=env,
                   timeout=300)
    return (work / kind / f"{source.stem}{writer.extension}",
            f"soffice --headless --convert-to {kind} SOURCE")


def pstoedit(writer, source, work):
    """PostScript made by inkscape (clip art) or fig2dev (xfig drawings), then pstoedit. Its
    option -OO: without it, the records draw in a corner of the frame its header gives (a point
    there is 20 units, drawn as 4/3 of a unit)."""
    ps = work / f"{stem_of(source)}.ps"
    if source.suffix == ".svg":
        route = "inkscape SOURCE --export-type=ps --export-ps-level=2"
        subprocess.run(["inkscape", str(source), "--export-type=ps", "--export-ps-level=2",
                        f"--export-filename={ps}"], stdin=subprocess.DEVNULL, capture_output=True)
    else:
        route = "fig2dev -L eps SOURCE"
        subprocess.run(["fig2dev", "-L", "eps", str(source), str(ps)], stdin=subprocess.DEVNULL,
                       capture_output=True)
    out = work / f"{stem_of(source)}.emf"
    if not ps.exists():
        return out, route
    # Drawn smaller while it is larger than an icon.
    scale = 1.0
    for _ in range(3):
        subprocess.run(["pstoedit", "-xscale", f"{scale:.3g}", "-yscale", f"{scale:.3g}", "-f",
                        "emf:-OO", str(ps), str(out)], stdin=subprocess.DEVNULL,
                       capture_output=True, timeout=120)
        size = picture_size(out) if out.exists() else None
        if not size or max(size) <= MAX_PIXELS:
            break
        scale *= MAX_PIXELS / max(size) * 0.95
    return out, f"{route}, then pstoedit -xscale {scale:.3g} -yscale {scale:.3g} -f emf:-OO PS OUT"


def fig2dev(writer, source, work):
    # Its magnification does not change the EMF it writes.
    out = work / f"{stem_of(source)}.emf"
    subprocess.run(["fig2dev", "-L", "emf", str(source), str(out)], stdin=subprocess.DEVNULL,
                   capture_output=True)
    return out, "fig2dev -L emf SOURCE OUT"


# Plots that use what gnuplot's EMF terminal writes: dashed and wide pens, hatched and solid
# fills, rotated and enhanced text, point symbols, many small polygons.
GNUPLOT_PLOTS = {
    "lines-dashed": "set key off; plot [-5:5] sin(x) lw 2, cos(x) dt 2 lw 1, x/5 dt 3 lw 3",
    "filled-patterns": "set style fill pattern 2 border; "
                       "plot [0:6] sin(x)+1 with filledcurves y1=0, cos(x)+1 with boxes fs pattern 4",
    "histogram": "set style data histograms; set style fill pattern border; set key off; "
                 "plot '-' using 1, '-' using 1\n3\n5\n2\n4\ne\n2\n4\n3\n1\ne",
    "boxes-solid": "set style fill solid 0.6 border -1; set boxwidth 0.8; set key off; "
                   "plot [0:8] '+' using 1:(sin($1)*3+4) with boxes",
    "points": "set key off; set samples 12; plot [0:11] for [t=1:6] x+t*2 with points pt t ps 1.5",
    "polar": "set polar; set key off; set size square; unset border; unset tics; "
             "plot [0:2*pi] 1+cos(4*t) lw 2, 0.5 lw 1 dt 4",
    "rotated-labels": "set key off; set xtics rotate by 45; set label 'Orvex' at 1,0.5 rotate by 30; "
                      "set ylabel 'amplitude'; plot [0:5] exp(-x)*cos(4*x)",
    "enhanced-text": "set title 'e^{-x^2} und {/Symbol a}_1'; set key top left; "
                     "plot [-2:2] exp(-x**2) title 'f_1(x)', x**2/4 title 'x^2/4'",
    "pm3d-map": "set view map; set pm3d at b; unset surface; set samples 14; set isosamples 14; "
                "set key off; unset colorbox; splot [-2:2][-2:2] exp(-x**2-y**2)",
    "hidden3d": "set hidden3d; set isosamples 12; set key off; splot [-2:2][-2:2] sin(x)*cos(y)",
    "parametric": "set parametric; set key off; set size square; "
                  "plot [0:2*pi] sin(3*t), cos(2*t) lw 3 lc rgb '#c04000'",
    "multiplot": "set multiplot layout 2,1; set key off; plot sin(x) with impulses; "
                 "plot cos(x) with steps lw 2; unset multiplot",
    "circles": "set style fill solid 0.4; set key off; "
               "plot '-' with circles lc rgb 'navy'\n1 1 0.5\n2 2 0.8\n3 1.5 0.3\ne",
}


def gnuplot(writer, plot, work):
    stem, commands = plot
    out = work / f"{stem}.emf"
    terminal = "emf color enhanced size 240,180 font 'Arial,9'"
    subprocess.run(["gnuplot"], input=f"set terminal {terminal}\nset output '{out}'\n{commands}\n",
                   text=True, capture_output=True)
    return out, f"gnuplot, terminal {terminal!r}: {commands!r}"


def write_files(writer, make, sources, count, work):
    """Files from the sources in turn, until count are kept; returns how many were."""
    kept = 0
    for source in sources:
        if kept == count:
            break
        made, command = make(writer, source, work)
        if isinstance(source, tuple):  # a gnuplot plot: its name and commands
            kept += writer.keep(made, None, source[0], command, licence_package="gnuplot")
        else:
            kept += writer.keep(made, source, stem_of(source), command)
    return kept


def make_files(only):
    work = Path(tempfile.mkdtemp(prefix="metafile-corpus."))
    tango = tango_icons()
    art, flat_art, drawings = clipart(), clipart(flat=True), xfig_drawings()
    # Each writer takes its own spread of the icons (each seventh, from its own start), and some
    # clip art; what a writer fails on or makes too large is skipped for the next.
    plan = [
        (Writer("inkscape-emf", "Inkscape 1.2.2, EMF export", "inkscape", ".emf"), inkscape,
         tango[0::7] + art[0::3], 24),
        (Writer("inkscape-wmf", "Inkscape 1.2.2, WMF export", "inkscape", ".wmf"), inkscape,
         tango[3::7] + art[1::3], 16),
        (Writer("libreoffice-emf", "LibreOffice Draw 7.4, draw_emf_Export", "libreoffice-draw",
                ".emf"), libreoffice, tango[1::9] + art[2::4], 16),
        (Writer("libreoffice-wmf", "LibreOffice Draw 7.4, draw_wmf_Export", "libreoffice-draw",
                ".wmf"), libreoffice, tango[5::9] + art[3::4], 16),
        (Writer("pstoedit-emf", "pstoedit 3.78, emf driver (libEMF)", "pstoedit", ".emf"),
         pstoedit, flat_art[0::2] + drawings[0::3], 14),
        (Writer("fig2dev-emf", "fig2dev 3.2.8b, -L emf", "fig2dev", ".emf"), fig2dev,
         drawings[1::2], 14),
        (Writer("gnuplot-emf", "gnuplot 5.4, emf terminal", "gnuplot-nox", ".emf"), gnuplot,
         list(GNUPLOT_PLOTS.items()), len(GNUPLOT_PLOTS)),
    ]
    for writer, make, sources, count in plan:
        if only and writer.name not in only:
            continue
        if writer.folder.exists():
            shutil.rmtree(writer.folder)
        writer.folder.mkdir(parents=True)
        kept = write_files(writer, make, sources, count, work)
        print(f"{writer.name}: {kept} files")
    shutil.rmtree(work)


def corpus_files():
    return sorted(p for p in CORPUS.glob("*/*") if p.suffix in (".emf", ".wmf"))


def make_references():
    """The system's drawing of each file: the reference program (tests/windows/probe) under wine,
    into a 32-bit DIB on white at the file's natural size, then compressed as PNG."""
    run(["cmake", "--preset", "win64"], cwd=ROOT, stdout=subprocess.DEVNULL)
    run(["cmake", "--build", "--preset", "win64", "-j4", "--target", "metafile_reference"],
        cwd=ROOT)
    program = ROOT / "build/win64/tests/metafile_reference.exe"
    prefix = Path(tempfile.mkdtemp(prefix="metafile-wine."))
    env = dict(os.environ, WINEPREFIX=str(prefix), WINEDEBUG="-all,err+all",
               WINEDLLOVERRIDES="mscoree=;mshtml=")
    # Wine's output goes to a file: the services it starts would hold a pipe open after it.
    log_path = Path(tempfile.mkstemp(prefix="metafile-wine.", suffix=".log")[1])
    failed = []
    with log_path.open("w") as log:
        quiet = dict(env=env, stdout=log, stderr=subprocess.STDOUT)
        try:
            run(["wineboot", "--init"], **quiet)
            # The fonts the suite's wine prefix has (scripts/test-windows.sh).
            for font in Path("/usr/share/wine/fonts").iterdir():
                shutil.copy(font, prefix / "drive_c/windows/Fonts")
            run(["wine", "reg", "add", r"HKCU\Software\Wine\Drivers", "/v", "Graphics", "/d",
                 "null", "/f"], **quiet)
            # One wine server for every file, rather than one started for each.
            subprocess.run(["wineserver", "-w"], stdin=subprocess.DEVNULL, **quiet)
            run(["wineserver", "-p"], **quiet)
            drawn = prefix / "drawn.png"
            for path in corpus_files():
                names = subprocess.run(["winepath", "-w", str(path), str(drawn)], env=env,
                                       stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                       stderr=log, text=True, check=True).stdout.split("\n")
                played = subprocess.run(["wine", str(program), names[0], names[1]],
                                        stdin=subprocess.DEVNULL, **quiet)
                if played.returncode != 0 or not drawn.exists():
                    failed.append(f"{path}: exit status {played.returncode}")
                    continue
                run(["convert", str(drawn), "-strip", "-define", "png:exclude-chunk=date,time",
                     f"PNG24:{path}.png"])
                drawn.unlink()
                note_wine(path)
        finally:
            subprocess.run(["wineserver", "-k"], stdin=subprocess.DEVNULL, **quiet)
            shutil.rmtree(prefix)
    if failed:
        sys.exit(f"no reference made for (wine's output: {log_path}):\n" + "\n".join(failed))
    log_path.unlink()


def main():
    what = sys.argv[1] if len(sys.argv) > 1 else "all"
    if what not in ("all", "files", "references", "records"):
        sys.exit(__doc__)
    if what != "records":
        run(["apt-get", "install", "-y", "-q", "--no-install-recommends"] + PACKAGES,
            env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))
    if what in ("all", "files"):
        make_files(sys.argv[2:])
    if what != "records":
        make_references()
    run([sys.executable, str(ROOT / "scripts/count_metafile_records.py"), str(CORPUS),
         str(RECORDS_COUNT)])


if __name__ == "__main__":
    main()
