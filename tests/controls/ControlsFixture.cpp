/*
 * Scans rectangles whose right and bottom are exclusive, and builds pictures in memory.
 */
#include "tests/controls/ControlsFixture.h"

backend::Rect InkBox(const backend::Pixels& frame, const backend::Rect& area, Rgb background) {
  backend::Rect box;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (ui::PixelAt(frame, x, y) != background) box = box.Union({x, y, x + 1, y + 1});
  // Still the default rectangle when no pixel differed.
  return box;
}

int CountColour(const backend::Pixels& frame, const backend::Rect& area, Rgb colour) {
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) n += ui::PixelAt(frame, x, y) == colour;
  return n;
}

TBitmap SolidGlyph(int w, int h, Rgb colour) {
  backend::Pixels p(w, h, 0xFF000000u | colour);
  // Written after the fill, so a 1 x 1 picture is magenta alone.
  p.At(0, h - 1) = 0xFFFF00FFu;
  TBitmap b;
  b.SetPixels(p);
  return b;
}
