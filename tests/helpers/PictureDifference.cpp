#include "tests/helpers/PictureDifference.h"

#include <algorithm>
#include <array>

namespace picture_test {
namespace {

int Channel(std::uint32_t argb, int shift) {
  return static_cast<int>((argb >> shift) & 0xFF);
}

constexpr std::array<int, 3> kShifts{16, 8, 0};

// Whether p lies, in each channel, within tolerance of the range of around's pixels near (x, y).
bool Near(std::uint32_t p, const backend::Pixels& around, int x, int y, int reach, int tolerance) {
  for (int shift : kShifts) {
    int low = 255, high = 0;
    for (int v = std::max(0, y - reach); v <= std::min(around.height - 1, y + reach); ++v)
      for (int u = std::max(0, x - reach); u <= std::min(around.width - 1, x + reach); ++u) {
        const int c = Channel(around.At(u, v), shift);
        low = std::min(low, c);
        high = std::max(high, c);
      }
    const int c = Channel(p, shift);
    if (c < low - tolerance || c > high + tolerance) return false;
  }
  return true;
}

std::uint32_t Faded(std::uint32_t p) {
  std::uint32_t out = 0xFF000000u;
  for (int shift : kShifts) out |= static_cast<std::uint32_t>(191 + Channel(p, shift) / 4) << shift;
  return out;
}

}  // namespace

backend::Pixels OverWhite(const backend::Pixels& pixels) {
  backend::Pixels out(pixels.width, pixels.height);
  for (std::size_t i = 0; i < pixels.argb.size(); ++i) {
    const std::uint32_t p = pixels.argb[i], a = p >> 24;
    std::uint32_t over = 0xFF000000u;
    for (int shift : kShifts)
      over |= ((Channel(p, shift) * a + 255 * (255 - a) + 127) / 255) << shift;
    out.argb[i] = over;
  }
  return out;
}

PictureDifference MeasureDifference(const backend::Pixels& first, const backend::Pixels& second,
                                    int reach, int tolerance) {
  const int w = first.width, h = first.height;
  PictureDifference result;
  result.sheet = backend::Pixels(3 * w + 8, h, 0xFF808080u);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool differs = !Near(first.At(x, y), second, x, y, reach, tolerance) ||
                           !Near(second.At(x, y), first, x, y, reach, tolerance);
      result.differing += differs;
      result.sheet.At(x, y) = first.At(x, y);
      result.sheet.At(w + 4 + x, y) = second.At(x, y);
      result.sheet.At(2 * w + 8 + x, y) = differs ? 0xFFFF0000u : Faded(first.At(x, y));
    }
  return result;
}

}  // namespace picture_test
