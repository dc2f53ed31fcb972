/*
 * Places a button's glyph and caption. Both are centred across the layout direction; along it,
 * margin and spacing set their places, with -1 meaning that the value is worked out from the free
 * room.
 */
#include "vcl/ButtonLayout.h"

ButtonLayout CalcButtonLayout(const TRect& client, TPoint offset, backend::Size glyph,
                              backend::Size text, TButtonLayout layout, int margin, int spacing) {
  const bool horizontal = layout == blGlyphLeft || layout == blGlyphRight;
  const int cx = client.Width(), cy = client.Height();
  TPoint g, t;
  if (horizontal) {
    g.y = (cy - glyph.cy + 1) / 2;
    t.y = (cy - text.cy + 1) / 2;
  } else {
    g.x = (cx - glyph.cx + 1) / 2;
    t.x = (cx - text.cx + 1) / 2;
  }
  // With one part missing there is no gap to keep, and this also settles a spacing of -1.
  if (text.cx == 0 || glyph.cx == 0) spacing = 0;
  const int free = horizontal ? cx : cy;
  const int gsize = horizontal ? glyph.cx : glyph.cy;
  const int tsize = horizontal ? text.cx : text.cy;
  // For width 75, glyph 18 and text 30, both at -1 give 27 / 3 = 9 for each gap; spacing 4 gives
  // margin 24 / 2 = 12; margin 5 alone gives spacing 22 / 2 = 11.
  if (margin == -1) {
    if (spacing == -1) {
      margin = (free - (gsize + tsize)) / 3;
      spacing = margin;
    } else {
      margin = (free - (gsize + spacing + tsize) + 1) / 2;
    }
  } else if (spacing == -1) {
    spacing = (free - (margin + gsize) - tsize) / 2;
  }
  switch (layout) {
    case blGlyphLeft:
      g.x = margin;
      t.x = g.x + glyph.cx + spacing;
      break;
    case blGlyphRight:
      g.x = cx - margin - glyph.cx;
      t.x = g.x - spacing - text.cx;
      break;
    case blGlyphTop:
      g.y = margin;
      t.y = g.y + glyph.cy + spacing;
      break;
    case blGlyphBottom:
      g.y = cy - margin - glyph.cy;
      t.y = g.y - spacing - text.cy;
      break;
  }
  const TPoint base{client.left + offset.x, client.top + offset.y};
  return {{g.x + base.x, g.y + base.y}, {t.x + base.x, t.y + base.y}};
}
