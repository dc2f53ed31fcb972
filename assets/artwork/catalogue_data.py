"""What the demo CD sells: the software list's entries and the printed catalogue's text."""
from dataclasses import dataclass

from . import icons, products

FRANCS_PER_EURO = 6.55957


@dataclass(frozen=True)
class Product:
    section: str
    name: str
    icon: str
    version: str
    date: str
    folder: str
    francs: int
    summary: str
    draw: object  # makes the icon's picture

    @property
    def setup(self):
        return f"Logiciels\\{self.folder}\\Setup.exe"


PRODUCTS = [
    Product("Oscilia", "Oscilia 2000", "oscilia.bmp", "4.00", "1 Septembre 2001", "Oscilia",
            1490,
            "Oscilloscope num\u00e9rique deux voies. Base de temps de 10 \u00b5s \u00e0 "
            "10 s par division, d\u00e9clenchement sur front ou sur niveau, curseurs de mesure, "
            "sauvegarde et impression des courbes.", products.oscilloscope),
    Product("Generateur", "G\u00e9n\u00e9rateur de fonctions", "generateur.ico", "2.10",
            "15 F\u00e9vrier 2001", "Generateur", 990,
            "Sinus, carr\u00e9, triangle et signaux arbitraires sur les sorties analogiques "
            "de la carte, de 0,1 Hz \u00e0 20 kHz, avec balayage en fr\u00e9quence.",
            icons.generator),
    Product("Spectre", "Analyseur de spectre", "analyseur.jpg", "1.52", "3 D\u00e9cembre 2000",
            "Spectre", 1290,
            "Transform\u00e9e de Fourier en temps r\u00e9el sur 256 \u00e0 8192 points, "
            "fen\u00eatres de Hanning et de Blackman, moyennage et recherche des raies.",
            products.spectrum),
    Product("Enregistreur", "Enregistreur de donn\u00e9es", "enregistreur.wmf", "3.0",
            "20 Juin 2001", "Enregistreur", 790,
            "Acquisition longue dur\u00e9e sur seize voies, de une mesure par heure \u00e0 "
            "mille par seconde, export vers les tableurs.", products.chart_recorder),
    Product("Multimetre", "Multim\u00e8tre virtuel", "multimetre.bmp", "1.0", "5 Mars 2001",
            "Multimetre", 490,
            "Tensions continues et alternatives, valeurs efficaces vraies, minimum, maximum "
            "et moyenne, affichage en grands chiffres lisible de loin.", products.multimeter),
]

CATALOGUE_SETUP = "Catalogue\\catalogue.pdf"
ORVEX_SETUP = "OrvexPCI\\InstallDLL.exe"

CARD_FRANCS = 4900
CARD_SUMMARY = (
    "La carte Orvex-PCI transforme un compatible PC en laboratoire de mesure. Elle se loge "
    "dans un connecteur PCI libre et se configure toute seule (Plug and Play). Son pilote "
    "et sa DLL sont fournis pour Windows\u00a095, 98 et NT\u00a04.0\u00a0; la DLL "
    "s\u2019appelle depuis C, C++, Pascal et Visual Basic.")
CARD_FEATURES = [
    ("Entr\u00e9es analogiques", "16 voies simples ou 8 diff\u00e9rentielles, 12 bits"),
    ("Cadence", "jusqu\u2019\u00e0 100 000 mesures par seconde"),
    ("Calibres", "\u00b110 V, \u00b15 V, \u00b11 V, \u00b10,1 V"),
    ("Sorties analogiques", "2 voies, 12 bits, \u00b110 V"),
    ("Entr\u00e9es / sorties logiques", "24 lignes TTL"),
    ("Compteurs", "3 compteurs 16 bits, 10 MHz"),
    ("Bus", "PCI 32 bits, 33 MHz"),
    ("Connecteur", "SUB-D 37 points"),
]


def francs(amount):
    return f"{amount:,}".replace(",", "\u00a0") + "\u00a0F"


def euros(amount_francs):
    value = f"{amount_francs / FRANCS_PER_EURO:,.2f}"
    return value.replace(",", "\u00a0").replace(".", ",") + "\u00a0\u20ac"
