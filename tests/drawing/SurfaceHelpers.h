#pragma once
// Small helpers for tests that paint on a MemorySurface and look at the pixels or the fonts.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "vcl/platform/Drawing.h"

namespace drawing_test {

inline constexpr backend::Rgb kWhite = 0xFFFFFF, kBlack = 0x000000, kRed = 0xFF0000,
                              kGreen = 0x00FF00, kBlue = 0x0000FF, kMagenta = 0xFF00FF;

inline constexpr std::uint32_t Opaque(backend::Rgb rgb) {
  return 0xFF000000u | rgb;
}

// A surface of the given logical size filled with one colour.
inline std::unique_ptr<backend::MemorySurface> Canvas(int width, int height, backend::Rgb fill,
                                                      double scale = 1) {
  auto surface = backend::CreateMemorySurface(width, height, scale);
  surface->GetPainter().FillRect({0, 0, width, height}, fill);
  return surface;
}

// The picture expected after filling r with color on a surface of one colour.
inline backend::Pixels WithRect(int width, int height, backend::Rgb background,
                                const backend::Rect& r, backend::Rgb color) {
  backend::Pixels expected(width, height, Opaque(background));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (r.Contains(x, y)) expected.At(x, y) = Opaque(color);
  return expected;
}

// The smallest rectangle holding every pixel that differs from the background; empty if none.
inline backend::Rect InkBounds(const backend::Pixels& pixels, backend::Rgb background) {
  backend::Rect ink;
  for (int y = 0; y < pixels.height; ++y)
    for (int x = 0; x < pixels.width; ++x)
      if (pixels.At(x, y) != Opaque(background)) ink = ink.Union({x, y, x + 1, y + 1});
  return ink;
}

inline bool Installed(const std::string& family) {
  const auto families = backend::FontFamilies();
  return std::binary_search(families.begin(), families.end(), family);
}

}  // namespace drawing_test
