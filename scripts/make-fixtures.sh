#!/usr/bin/env bash
# Makes the test fixtures under tests/data (checked in, so that a build needs no image tools):
#   profile/   catalogues in Windows-1252 with CRLF line ends, as written on Windows
#   pictures/  one small picture of each kind, made by ImageMagick (bmp, ico, jpg) or by
#              make_metafiles.py (wmf, emf: no Debian tool writes them), plus for each kind a
#              truncated copy and a file of another kind under its extension, and the files of
#              make_picture_limits.py (headers over the limits, an icon of a PNG image)
# Needs: convert (imagemagick), python3.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
data=$here/../tests/data
pics=$data/pictures
profiles=$data/profile
mkdir -p "$pics" "$profiles"

# Left half red, right half blue.
convert -size 20x30 xc:'#ff0000' -size 20x30 xc:'#0000ff' +append BMP3:"$pics/sample.bmp"
# Left half green, right half white.
convert -size 24x32 xc:'#00c000' -size 24x32 xc:white +append -quality 95 "$pics/sample.jpg"
cp "$pics/sample.jpg" "$pics/Sample.JPEG"
# 16 x 16 red, 32 x 32 left half green and right half transparent, 48 x 48 blue.
convert -size 16x16 xc:red \( -size 16x32 xc:lime -size 16x32 xc:none +append \) \
  -size 48x48 xc:blue "$pics/sample.ico"
python3 "$here/make_metafiles.py" "$pics"

for ext in bmp ico jpg wmf emf; do
  size=$(stat -c %s "$pics/sample.$ext")
  head -c $((size / 2)) "$pics/sample.$ext" >"$pics/truncated.$ext"
done
convert -size 8x8 xc:red png:"$pics/png-named.bmp"
convert -size 8x8 xc:red png:"$pics/png-named.jpg"
cp "$pics/sample.bmp" "$pics/bmp-named.ico"
cp "$pics/sample.emf" "$pics/emf-named.wmf"
cp "$pics/sample.wmf" "$pics/wmf-named.emf"
python3 "$here/make_picture_limits.py" "$pics"

python3 - "$profiles" <<'PY'
import sys
from pathlib import Path

out = Path(sys.argv[1])

def write(name, lines):
    (out / name).write_bytes("\r\n".join(lines).encode("cp1252") + b"\r\n")

write("catalogue.ini", [
    "[Générateur]",
    "Titre=Générateur d'écrans",
    "Image=images\\generateur.bmp",
    "Installation=\"setup\\setup.exe\"",
    "",
    "[Œuvres complètes]",
    "Titre = « Œuvres » de Noël ",
    ";Note=ceci n'est pas un commentaire",
    "",
    "[Générateur]",
    "Titre=Doublon jamais lu",
])

# 1,200 sections of 37 bytes each (38 with its zero): only the first 431 fit in 16384 bytes.
lines = []
for i in range(1, 1201):
    lines += [f"[Logiciel de démonstration numéro {i:04d}]", f"Titre=Logiciel {i}"]
write("catalogue-1200.ini", lines)
PY
# Cut inside the value of the last key.
head -c 140 "$profiles/catalogue.ini" >"$profiles/truncated.ini"
