#include "vcl/formats/RasterOperation.h"

#include <cmath>

namespace formats {
namespace {

// The rows of the hatches, their leftmost pixel the top bit.
constexpr unsigned char kHatchRows[6][8] = {
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},  // horizontal
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // vertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // forward diagonal: top left to bottom right
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // backward diagonal
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08},  // cross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // diagonal cross
};
constexpr int kTile = 8;

bool HatchBit(Hatch hatch, int x, int y) {
  return (kHatchRows[static_cast<int>(hatch)][y & 7] >> (7 - (x & 7))) & 1;
}

int Wrapped(double v, int period) {
  const long long i = static_cast<long long>(std::floor(std::isfinite(v) ? v : 0));
  return static_cast<int>(((i % period) + period) % period);
}

}  // namespace

std::uint32_t Ternary(std::uint32_t rop, std::uint32_t pattern, std::uint32_t source,
                      std::uint32_t dest) {
  const unsigned table = (rop >> 16) & 0xFF;
  std::uint32_t out = 0;
  for (unsigned index = 0; index < 8; ++index) {
    if (!((table >> index) & 1)) continue;
    const std::uint32_t p = index & 4 ? pattern : ~pattern;
    const std::uint32_t s = index & 2 ? source : ~source;
    const std::uint32_t d = index & 1 ? dest : ~dest;
    out |= p & s & d;
  }
  return out & 0xFFFFFF;
}

backend::Pixels HatchTile(Hatch hatch, backend::Rgb color, std::optional<backend::Rgb> background) {
  backend::Pixels tile(kTile, kTile, background ? 0xFF000000u | *background : 0);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x)
      if (HatchBit(hatch, x, y)) tile.At(x, y) = 0xFF000000u | color;
  return tile;
}

std::uint32_t PaintPixel(const Paint& paint, int x, int y) {
  if (paint.hatch) {
    const int u = Wrapped(x - paint.origin.x, kTile), v = Wrapped(y - paint.origin.y, kTile);
    return HatchBit(*paint.hatch, u, v) ? paint.color : paint.hatchBackground.value_or(0xFFFFFF);
  }
  if (paint.pattern && !paint.pattern->Empty()) {
    const backend::Pixels& p = *paint.pattern;
    return p.At(Wrapped(x - paint.origin.x, p.width), Wrapped(y - paint.origin.y, p.height)) &
           0xFFFFFF;
  }
  return paint.color & 0xFFFFFF;
}

std::uint32_t OverWhite(std::uint32_t premultiplied) {
  const std::uint32_t a = premultiplied >> 24;
  std::uint32_t out = 0;
  for (int shift : {16, 8, 0})
    out |= std::min<std::uint32_t>(255, ((premultiplied >> shift) & 0xFF) + (255 - a)) << shift;
  return out;
}

}  // namespace formats
