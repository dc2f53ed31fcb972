#pragma once
// A decoded picture in memory, independent of any drawing library.
#include <cstdint>
#include <vector>

namespace backend {

struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;  // 0xAARRGGBB, straight alpha, rows top to bottom

  Pixels() = default;
  Pixels(int w, int h, std::uint32_t fill = 0xFF000000u)
      : width(w), height(h), argb(static_cast<std::size_t>(w) * h, fill) {}
  bool Empty() const { return width <= 0 || height <= 0; }
  std::uint32_t At(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t& At(int x, int y) { return argb[static_cast<std::size_t>(y) * width + x]; }
  bool operator==(const Pixels&) const = default;
};

// 0xAARRGGBB with its colour scaled by its alpha, as the drawing libraries blend it.
inline std::uint32_t Premultiply(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  if (a == 255) return argb;
  auto channel = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (channel((argb >> 16) & 0xFF) << 16) | (channel((argb >> 8) & 0xFF) << 8) |
         channel(argb & 0xFF);
}

// A premultiplied 0xAARRGGBB pixel with straight alpha again.
inline std::uint32_t Unpremultiply(std::uint32_t premultiplied) {
  const std::uint32_t a = premultiplied >> 24;
  if (a == 255) return premultiplied;
  if (a == 0) return 0;
  auto channel = [a](std::uint32_t c) {
    const std::uint32_t straight = (c * 255 + a / 2) / a;
    return straight < 255 ? straight : 255;
  };
  return (a << 24) | (channel((premultiplied >> 16) & 0xFF) << 16) |
         (channel((premultiplied >> 8) & 0xFF) << 8) | channel(premultiplied & 0xFF);
}

}  // namespace backend
