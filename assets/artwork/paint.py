"""Drawing helpers: a supersampled canvas, the house fonts and colours, palette reduction."""
import colorsys

from PIL import Image, ImageDraw, ImageFont

# House colours.
NAVY_DEEP = (8, 17, 40)
NAVY = (16, 36, 80)
BLUE = (52, 105, 165)  # face of the blue buttons
BLUE_LIGHT = (138, 162, 215)  # their light edge
LIME = (0, 255, 0)
WHITE = (255, 255, 255)
INK = (22, 28, 40)
PCB = (28, 118, 66)
PCB_DARK = (14, 74, 40)
PCB_TRACE = (62, 160, 98)
GOLD = (214, 168, 58)
GOLD_LIGHT = (250, 216, 120)
SILVER = (196, 202, 212)
SILVER_DARK = (120, 128, 142)
CHIP = (30, 32, 38)
RED = (206, 36, 36)
PAPER = (255, 252, 210)  # the software page's background
KEY = (255, 0, 255)  # transparent colour of the glyphs

_FONT_FILES = {
    "sans": "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "sans-bold": "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
    "sans-italic": "/usr/share/fonts/truetype/liberation/LiberationSans-Italic.ttf",
    "logo": "/usr/share/fonts/opentype/urw-base35/URWGothic-Demi.otf",
    "logo-book": "/usr/share/fonts/opentype/urw-base35/URWGothic-Book.otf",
}
# Fallback where the URW fonts are missing: keeps the script working, the look degrades.
_FALLBACK = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def font(name, size):
    try:
        return ImageFont.truetype(_FONT_FILES[name], round(size))
    except OSError:
        return ImageFont.truetype(_FALLBACK, round(size))


def mix(a, b, t):
    """The colour t of the way from a to b."""
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


class Canvas:
    """Draws at `ss` times the final size, in final-size coordinates, for clean edges."""

    def __init__(self, width, height, background=(0, 0, 0, 0), ss=4):
        self.size = (width, height)
        self.ss = ss
        mode = "RGBA" if len(background) == 4 else "RGB"
        self.image = Image.new(mode, (width * ss, height * ss), background)
        self.draw = ImageDraw.Draw(self.image)

    def _box(self, box):
        return [round(v * self.ss) for v in box]

    def _w(self, width):
        return max(1, round(width * self.ss)) if width else 0

    def rect(self, box, fill=None, outline=None, width=1, radius=0):
        self.draw.rounded_rectangle(self._box(box), radius=radius * self.ss, fill=fill,
                                    outline=outline, width=self._w(width) if outline else 0)

    def ellipse(self, box, fill=None, outline=None, width=1):
        self.draw.ellipse(self._box(box), fill=fill, outline=outline,
                          width=self._w(width) if outline else 0)

    def polygon(self, points, fill=None, outline=None, width=1):
        pts = [(x * self.ss, y * self.ss) for x, y in points]
        self.draw.polygon(pts, fill=fill, outline=outline, width=self._w(width) if outline else 0)

    def line(self, points, fill, width=1, joint="curve"):
        pts = [(x * self.ss, y * self.ss) for x, y in points]
        self.draw.line(pts, fill=fill, width=self._w(width), joint=joint)

    def pieslice(self, box, start, end, fill):
        self.draw.pieslice(self._box(box), start, end, fill=fill)

    def text(self, xy, text, face, size, fill, anchor="la"):
        self.draw.text((xy[0] * self.ss, xy[1] * self.ss), text, font=font(face, size * self.ss),
                       fill=fill, anchor=anchor)

    def text_width(self, text, face, size):
        return self.draw.textlength(text, font=font(face, size * self.ss)) / self.ss

    def paste(self, picture, xy):
        """Lays an RGBA picture, already at this canvas' supersampling, over the drawing."""
        at = (round(xy[0] * self.ss), round(xy[1] * self.ss))
        if self.image.mode == "RGBA":
            self.image.alpha_composite(picture, at)
        else:
            self.image.paste(picture, at, picture)

    def result(self):
        return self.image.resize(self.size, Image.BOX)


def vertical_gradient(width, height, stops):
    """An RGB image shaded through the (position, colour) stops, top to bottom."""
    column = Image.new("RGB", (1, height))
    for y in range(height):
        t = y / max(1, height - 1)
        for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
            if p0 <= t <= p1:
                column.putpixel((0, y), mix(c0, c1, (t - p0) / (p1 - p0)))
                break
    return column.resize((width, height), Image.NEAREST)


def radial_glow(width, height, centre, radius, colour, strength):
    """An RGBA layer: colour fading out from centre in a flat ellipse, for soft light."""
    rx, ry = round(radius), round(radius * 0.62)
    falloff = Image.radial_gradient("L").resize((2 * rx, 2 * ry), Image.BILINEAR)
    falloff = falloff.point(lambda d: round(255 * strength * max(0.0, 1 - d / 128) ** 1.6))
    mask = Image.new("L", (width, height), 0)
    mask.paste(falloff, (round(centre[0]) - rx, round(centre[1]) - ry))
    layer = Image.new("RGBA", (width, height), colour + (0,))
    layer.putalpha(mask)
    return layer


def keyed(rgba):
    """Opaque where the drawing covers at least half a pixel, KEY elsewhere; and the mask."""
    alpha = rgba.getchannel("A")
    mask = alpha.point(lambda a: 255 if a >= 128 else 0)
    rgb = Image.new("RGB", rgba.size, KEY)
    rgb.paste(rgba.convert("RGB"), (0, 0), mask)
    return rgb, mask


def _quantize(rgb, colours):
    """Indices and palette entries for at most `colours` colours: exact when the picture has no
    more than that, else chosen by libimagequant."""
    exact = rgb.getcolors(colours)
    if exact:
        entries = [c for _, c in exact]
        lookup = {c: i for i, c in enumerate(entries)}
        return bytearray(lookup[p] for p in rgb.getdata()), entries
    q = rgb.quantize(colours, method=Image.Quantize.LIBIMAGEQUANT)
    flat = q.getpalette()
    return bytearray(q.tobytes()), [tuple(flat[i:i + 3]) for i in range(0, len(flat), 3)]


def palettise(rgb, mask=None):
    """Reduces to an indexed picture: (indices top-down, 256-entry palette).

    With a mask, pixels outside it take the last palette entry, set to KEY, and no other entry
    may be KEY, so the key marks exactly the transparent pixels.
    """
    if mask is None:
        indices, entries = _quantize(rgb, 256)
        return bytes(indices), _padded(entries)
    filled = rgb.copy()
    common = max(rgb.getcolors(rgb.width * rgb.height), key=lambda c: c[0] * (c[1] != KEY))[1]
    filled.paste(common, (0, 0), mask.point(lambda a: 255 - a))
    indices, entries = _quantize(filled, 255)
    for i, m in enumerate(mask.tobytes()):
        if not m:
            indices[i] = 255
    palette = _padded(entries)[:255] + [KEY]
    assert KEY not in palette[:255], "the key colour must mark only the transparent pixels"
    return bytes(indices), palette


def _padded(entries):
    return (list(entries) + [(0, 0, 0)] * 256)[:256]


def lighten(colour):
    """The over version of a colour: a quarter of the way to white in lightness, same hue and
    saturation, so the picture brightens without washing out."""
    h, l, s = colorsys.rgb_to_hls(*(c / 255 for c in colour))
    r, g, b = colorsys.hls_to_rgb(h, l + (1 - l) * 0.25, s)
    return (round(r * 255), round(g * 255), round(b * 255))

