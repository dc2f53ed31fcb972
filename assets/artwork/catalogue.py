"""The printed catalogue of the demo CD: three A4 pages at 150 dpi, saved as a PDF."""
import time

from PIL import Image

from . import pcicard
from .catalogue_data import (CARD_FEATURES, CARD_FRANCS, CARD_SUMMARY, PRODUCTS, euros, francs)
from .circuit import bus
from .paint import (BLUE, BLUE_LIGHT, INK, LIME, NAVY, NAVY_DEEP, PAPER, WHITE, Canvas, mix,
                    vertical_gradient)

PAGE_W, PAGE_H = 1240, 1754  # A4 at 150 dpi
DPI = 150
MARGIN = 110
GREY_TEXT = (92, 98, 112)
RULE = (206, 214, 230)
ACCESSORIES = [
    ("Bornier de raccordement \u00e0 vis BR-37", 590),
    ("C\u00e2ble blind\u00e9 SUB-D 37 points, 2 m", 240),
]
SOFTWARE_INTRO = (
    "Chaque logiciel pilote directement la carte Orvex-PCI et fonctionne sous Windows\u00a095, "
    "98 et NT\u00a04.0. Ils s\u2019installent depuis ce CD-ROM\u00a0: choisissez "
    "\u00ab\u00a0Logiciels\u00a0\u00bb dans le menu d\u2019accueil.")


def _wrap(canvas, text, face, size, width):
    lines, line = [], ""
    for word in text.split(" "):  # not at no-break spaces
        trial = f"{line} {word}".strip()
        if line and canvas.text_width(trial, face, size) > width:
            lines.append(line)
            line = word
        else:
            line = trial
    return lines + [line]


def _paragraph(canvas, xy, text, width, size=22, face="sans", fill=INK, leading=1.45):
    x, y = xy
    for line in _wrap(canvas, text, face, size, width):
        canvas.text((x, y), line, face, size, fill)
        y += size * leading
    return y


def _band(height):
    band = vertical_gradient(PAGE_W, height, [(0, NAVY_DEEP), (1, NAVY)]).convert("RGBA")
    traces = Canvas(PAGE_W, height, ss=2)
    bus(traces, PAGE_W + 5, height - 210, 40, (90, 30, 150, 60, 110), (34, 66, 128), inward=-1)
    bus(traces, -5, height - 120, -30, (60, 140, 30, 90), (34, 66, 128))
    band.alpha_composite(traces.result())
    return band


def _page(header):
    """A blank page with the running header and footer; header None for the cover."""
    c = Canvas(PAGE_W, PAGE_H, background=WHITE, ss=2)
    if header:
        c.rect((0, 0, PAGE_W, 120), fill=NAVY_DEEP)
        c.text((MARGIN, 72), "NORDALE", "logo", 34, WHITE, anchor="ls")
        c.text((PAGE_W - MARGIN, 72), header, "sans", 22, BLUE_LIGHT, anchor="rs")
        c.rect((0, 120, PAGE_W, 126), fill=LIME)
    c.line([(MARGIN, PAGE_H - 90), (PAGE_W - MARGIN, PAGE_H - 90)], RULE, 1.5)
    c.text((MARGIN, PAGE_H - 56), "Catalogue NORDALE \u2014 \u00e9dition 2001", "sans", 18,
           GREY_TEXT)
    return c


def _footer_number(c, number):
    c.text((PAGE_W - MARGIN, PAGE_H - 56), str(number), "sans-bold", 18, GREY_TEXT, anchor="ra")


def _title(c, y, text):
    c.text((MARGIN, y), text, "logo", 54, NAVY, anchor="ls")
    c.rect((MARGIN, y + 16, MARGIN + 90, y + 22), fill=BLUE)
    return y + 80


def cover():
    c = _page(None)
    c.paste(_band(760).resize((PAGE_W * 2, 1520), Image.BILINEAR), (0, 0))
    c.text((MARGIN, 230), "Catalogue", "logo-book", 92, mix(BLUE_LIGHT, WHITE, 0.4), anchor="ls")
    c.text((MARGIN, 350), "NORDALE", "logo", 132, WHITE, anchor="ls")
    c.rect((MARGIN + 4, 380, MARGIN + 130, 388), fill=LIME)
    c.text((MARGIN, 450), "Cartes d\u2019acquisition et logiciels de mesure pour PC", "sans",
           32, mix(BLUE_LIGHT, WHITE, 0.3), anchor="ls")
    c.text((MARGIN, 500), "\u00c9dition 2001", "sans-bold", 28, LIME, anchor="ls")
    pcicard.draw(c, (290, 760), 1.25)
    y = 1330
    c.text((MARGIN, y), "Sommaire", "sans-bold", 30, NAVY)
    for label, page in (("La carte Orvex-PCI", 2), ("Les logiciels de mesure", 3)):
        y += 54
        c.text((MARGIN, y), label, "sans", 26, INK)
        c.line([(MARGIN + c.text_width(label, "sans", 26) + 14, y + 24),
                (PAGE_W - MARGIN - 40, y + 24)], RULE, 2)
        c.text((PAGE_W - MARGIN, y), str(page), "sans-bold", 26, NAVY, anchor="ra")
    c.text((MARGIN, PAGE_H - 150), "NORDALE S.A. \u2014 12, rue des Ateliers \u2014 "
           "59000 Lille \u2014 T\u00e9l. 03 20 00 00 00", "sans", 20, GREY_TEXT)
    return c.result()


def card_page():
    c = _page("La carte d\u2019acquisition")
    y = _title(c, 230, "La carte Orvex-PCI")
    y = _paragraph(c, (MARGIN, y), CARD_SUMMARY, PAGE_W - 2 * MARGIN, size=24) + 30
    c.text((MARGIN, y), "Caract\u00e9ristiques", "sans-bold", 28, NAVY)
    y += 52
    for i, (name, value) in enumerate(CARD_FEATURES):
        if i % 2 == 0:
            c.rect((MARGIN, y - 8, PAGE_W - MARGIN, y + 38), fill=mix(PAPER, WHITE, 0.4))
        c.text((MARGIN + 16, y), name, "sans-bold", 22, INK)
        c.text((MARGIN + 430, y), value, "sans", 22, INK)
        y += 46
    pcicard.draw(c, (MARGIN + 250, y + 90), 0.85)
    y += 90 + (pcicard.BOARD_H + 90) * 0.85 + 50
    c.text((MARGIN, y), "Tarif", "sans-bold", 28, NAVY)
    y += 52
    rows = [("Carte Orvex-PCI avec pilote, DLL et manuel", CARD_FRANCS)] + ACCESSORIES
    for name, price in rows:
        c.text((MARGIN + 16, y), name, "sans", 22, INK)
        c.text((PAGE_W - MARGIN - 230, y), francs(price), "sans-bold", 22, INK, anchor="ra")
        c.text((PAGE_W - MARGIN, y), euros(price), "sans", 22, GREY_TEXT, anchor="ra")
        y += 40
    _footer_number(c, 2)
    return c.result()


def software_page():
    c = _page("Les logiciels")
    y = _title(c, 230, "Les logiciels de mesure")
    y = _paragraph(c, (MARGIN, y), SOFTWARE_INTRO, PAGE_W - 2 * MARGIN, size=24) + 24
    icon = 84
    for product in PRODUCTS:
        c.line([(MARGIN, y), (PAGE_W - MARGIN, y)], RULE, 1.5)
        y += 26
        c.rect((MARGIN, y - 8, MARGIN + icon + 16, y + icon + 8), fill=PAPER, outline=RULE,
               width=1.5, radius=10)
        picture = product.draw().convert("RGBA")
        c.paste(picture.resize((icon * c.ss, icon * c.ss), Image.NEAREST), (MARGIN + 8, y))
        x = MARGIN + icon + 40
        c.text((x, y - 2), product.name, "sans-bold", 28, NAVY)
        c.text((PAGE_W - MARGIN, y), francs(product.francs), "sans-bold", 24, INK, anchor="ra")
        c.text((PAGE_W - MARGIN, y + 34), euros(product.francs), "sans", 20, GREY_TEXT,
               anchor="ra")
        c.text((x, y + 38), f"Version {product.version} du {product.date.lower()}", "sans-italic",
               19, GREY_TEXT)
        end = _paragraph(c, (x, y + 72), product.summary, PAGE_W - MARGIN - 250 - x, size=21)
        y = max(end, y + icon) + 22
    c.line([(MARGIN, y), (PAGE_W - MARGIN, y)], RULE, 1.5)
    _paragraph(c, (MARGIN, y + 30), "Prix hors taxes, TVA 19,6 % en sus. Prix en euros "
               "\u00e0 titre indicatif (1 \u20ac = 6,55957 F). Mises \u00e0 jour gratuites "
               "pendant un an.", PAGE_W - 2 * MARGIN, size=19, fill=GREY_TEXT)
    _footer_number(c, 3)
    return c.result()


def pages():
    return [cover(), card_page(), software_page()]


def save(pages_, path):
    # Fixed dates keep the file identical from one run to the next.
    when = time.strptime("2001-09-01", "%Y-%m-%d")
    pages_[0].save(path, "PDF", save_all=True, append_images=pages_[1:], resolution=DPI,
                   quality=90, subsampling=0, title="Catalogue NORDALE", author="NORDALE",
                   creationDate=when, modDate=when)
