/*
 * Draws the stock pictures into pixel buffers, from simple shapes tested at pixel centres and
 * small stamped marks. A picture starts filled with kKey and later shapes overwrite earlier ones,
 * so the order of calls decides what is on top. Edges are not blended, which keeps the key colour
 * exact, and no shape reaches the bottom-left pixel, so that one still holds the key.
 */
#include "vcl/StockGlyphs.h"

#include <algorithm>
#include <cmath>

#include "vcl/base/Geometry.h"

namespace {

constexpr std::uint32_t kKey = 0xFF808000u;  // olive: the classic glyphs' transparent colour
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = 0xFF000000u;

std::uint32_t Opaque(backend::Rgb rgb) {
  return 0xFF000000u | rgb;
}

void Disc(backend::Pixels& p, double cx, double cy, double r, std::uint32_t color) {
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r) p.At(x, y) = color;
}

void Ring(backend::Pixels& p, double cx, double cy, double outer, double inner,
          std::uint32_t color) {
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      if (d <= outer && d >= inner) p.At(x, y) = color;
    }
}

// A line of the given half-width from (x0, y0) to (x1, y1).
void Stroke(backend::Pixels& p, double x0, double y0, double x1, double y1, double half,
            std::uint32_t color) {
  // The two ends must differ, as len2 is a divisor below.
  const double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const double px = x + 0.5 - x0, py = y + 0.5 - y0;
      // t is the nearest point's place along the line; clamping it rounds off the ends. From (4,
      // 4) to (14, 14), pixel (9, 9) gives 110 / 200 = 0.55 and distance 0.
      const double t = std::clamp((px * dx + py * dy) / len2, 0.0, 1.0);
      if (std::hypot(px - t * dx, py - t * dy) <= half) p.At(x, y) = color;
    }
}

// Pixel-font marks for the dialog icons, 5 wide, drawn 3 times larger.
void Mark(backend::Pixels& p, const char* const rows[], int count, int left, int top,
          std::uint32_t color) {
  // Nothing is clipped: the mark needs 15 pixels from left and 3 * count from top. At (9, 6), a
  // '#' in row 0, column 2 fills x 15 to 17, y 6 to 8.
  for (int r = 0; r < count; ++r)
    for (int c = 0; rows[r][c]; ++c)
      if (rows[r][c] == '#')
        for (int dy = 0; dy < 3; ++dy)
          for (int dx = 0; dx < 3; ++dx) p.At(left + c * 3 + dx, top + r * 3 + dy) = color;
}

}  // namespace

backend::Pixels MakeStockGlyph(StockGlyph glyph) {
  backend::Pixels p(18, 18, kKey);
  switch (glyph) {
    case StockGlyph::No: {
      const std::uint32_t red = Opaque(backend::MakeRgb(255, 0, 0));
      Ring(p, 9, 9, 8, 5.6, red);
      // The bar ends about 6.8 from the centre, within the ring's 5.6 to 8, so the two join.
      Stroke(p, 4.2, 4.2, 13.8, 13.8, 1.3, red);
      break;
    }
    case StockGlyph::Cancel: {
      const std::uint32_t red = Opaque(backend::MakeRgb(255, 0, 0));
      Stroke(p, 4, 4, 14, 14, 1.4, red);
      Stroke(p, 14, 4, 4, 14, 1.4, red);
      break;
    }
    case StockGlyph::Ok:
    case StockGlyph::Yes: {
      const std::uint32_t green = Opaque(backend::MakeRgb(0, 128, 0));
      // Both strokes pass through (7, 13), so the tick has no gap.
      Stroke(p, 3, 9, 7, 13, 1.4, green);
      Stroke(p, 7, 13, 15, 4, 1.4, green);
      break;
    }
  }
  return p;
}

backend::Pixels MakeStockIcon(StockIcon icon) {
  backend::Pixels p(32, 32, kKey);
  static const char* const kQuestion[] = {" ### ", "#   #", "    #", "   # ",
                                          "  #  ", "     ", "  #  "};
  static const char* const kCross[] = {"#   #", " # # ", "  #  ", " # # ", "#   #"};
  static const char* const kBang[] = {"  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "};
  static const char* const kInfo[] = {"  #  ", "     ", " ##  ", "  #  ", "  #  ", " ### "};
  switch (icon) {
    case StockIcon::Question:
      // The smaller disc, painted second, leaves a black rim one pixel wide.
      Disc(p, 16, 16, 15, kBlack);
      Disc(p, 16, 16, 14, kWhite);
      Mark(p, kQuestion, 7, 9, 6, Opaque(backend::MakeRgb(0, 0, 255)));
      break;
    case StockIcon::Error:
      Disc(p, 16, 16, 15, kBlack);
      Disc(p, 16, 16, 14, Opaque(backend::MakeRgb(255, 0, 0)));
      Mark(p, kCross, 5, 9, 9, kWhite);
      break;
    case StockIcon::Warning:
      // Black widens by 0.55 a row on each side, yellow by 0.5 from lower down, so a border
      // remains: at y = 28 they reach 14.85 and 12. Row 29 stays black as the base.
      for (int y = 2; y < 30; ++y)
        for (int x = 0; x < 32; ++x)
          if (std::abs(x + 0.5 - 16) <= (y - 1) * 0.55) p.At(x, y) = kBlack;
      for (int y = 4; y < 29; ++y)
        for (int x = 0; x < 32; ++x)
          if (std::abs(x + 0.5 - 16) <= (y - 4) * 0.5)
            p.At(x, y) = Opaque(backend::MakeRgb(255, 255, 0));
      Mark(p, kBang, 6, 9, 11, kBlack);
      break;
    case StockIcon::Information:
      Disc(p, 16, 16, 15, kBlack);
      Disc(p, 16, 16, 14, kWhite);
      Mark(p, kInfo, 6, 9, 7, Opaque(backend::MakeRgb(0, 0, 255)));
      break;
  }
  return p;
}
