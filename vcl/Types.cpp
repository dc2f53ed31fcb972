/*
 * Resolves colours to what is painted and rounds in the library's two ways.
 */
#include "vcl/Types.h"

#include <cfenv>

backend::Rgb ColorToRGB(TColor color) {
  auto fromBgr = [](std::uint32_t c) {
    return backend::MakeRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  };
  // Colours without the top bit are literal; bits above the low 24 are dropped.
  if (color >= 0) return fromBgr(static_cast<std::uint32_t>(color) & 0xFFFFFF);
  switch (color & 0xFF) {
    case 1:
      return backend::MakeRgb(0, 128, 128);
    case 2:
    case 13:
      return backend::MakeRgb(0, 0, 128);
    case 5:
    case 9:
    case 14:
    case 20:
      return backend::MakeRgb(255, 255, 255);
    case 16:
    case 17:
      return backend::MakeRgb(128, 128, 128);
    case 22:
      return backend::MakeRgb(223, 223, 223);
    case 24:
      return backend::MakeRgb(255, 255, 225);
    case 15:
      return backend::MakeRgb(192, 192, 192);
    // Indices not listed come out black, such as clWindowText (8).
    default:
      return backend::MakeRgb(0, 0, 0);
  }
}

int Round(long double value) {
  const int previous = std::fegetround();
  // Ties go to even whatever mode the caller had, which is then restored: 2.5 gives 2, 3.5 gives
  // 4.
  std::fesetround(FE_TONEAREST);
  const long double r = std::nearbyintl(value);
  std::fesetround(previous);
  return static_cast<int>(r);
}

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  // Widening a first keeps the product from overflowing int.
  return static_cast<int>(std::llround(static_cast<long double>(a) * b / c));
}
