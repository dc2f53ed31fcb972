#pragma once
// Where a button puts its glyph and caption, as the classic buttons compute it.
#include "vcl/Types.h"
#include "vcl/base/Geometry.h"

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

struct ButtonLayout {
  TPoint glyph;
  TPoint text;
};

// client: the face inside the frame; a margin of -1 centres glyph and text together, a spacing
// of -1 spreads them evenly.
ButtonLayout CalcButtonLayout(const TRect& client, TPoint offset, backend::Size glyph,
                              backend::Size text, TButtonLayout layout, int margin, int spacing);
