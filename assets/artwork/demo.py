"""The demo CD's software list: Logiciels/Logiciels.log and its icons in Logiciels/Images."""
import io
from pathlib import Path

from . import icons, metafile
from .catalogue_data import CATALOGUE_SETUP, ORVEX_SETUP, PRODUCTS
from .paint import palettise
from .winpics import bmp8

# One icon in true colour and one drawn as a metafile, so the list shows every kind of
# picture the CD may carry.
TRUE_COLOUR = {"multimetre.bmp"}
METAFILES = {"enregistreur.wmf": metafile.chart_recorder}


def catalogue_text():
    """The list as the launcher reads it: Windows-1252, CRLF line ends, as written on the CD."""
    lines = []
    for p in PRODUCTS:
        lines += [f"[{p.section}]", f"Nom={p.name}", f"Icone={p.icon}", f"Version={p.version}",
                  f"Date={p.date}", f"Setup={p.setup}", ""]
    lines += ["[CATALOGUE]", f"Setup={CATALOGUE_SETUP}", "", "[ORVEX_PCI]", f"Setup={ORVEX_SETUP}"]
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def icon_bytes(product):
    if product.icon in METAFILES:
        return METAFILES[product.icon]()
    picture = product.draw()
    suffix = Path(product.icon).suffix
    if suffix == ".ico":
        return icons.encode(picture)
    out = io.BytesIO()
    if suffix == ".jpg":
        picture.save(out, "JPEG", quality=95, subsampling=0)
    elif product.icon in TRUE_COLOUR:
        picture.save(out, "BMP")
    else:
        return bmp8(*picture.size, *palettise(picture))
    return out.getvalue()


def files():
    """The software list and its icons, by path from the CD's root folder."""
    out = {Path("Logiciels") / "Logiciels.log": catalogue_text()}
    for product in PRODUCTS:
        out[Path("Logiciels") / "Images" / product.icon] = icon_bytes(product)
    return out
