#pragma once
// Pictures the library draws itself: button glyphs and dialog icons. The bottom-left pixel of
// each is the transparent colour.
#include "vcl/base/Pixels.h"

enum class StockGlyph { No, Ok, Cancel, Yes };
backend::Pixels MakeStockGlyph(StockGlyph glyph);

enum class StockIcon { Question, Error, Warning, Information };
backend::Pixels MakeStockIcon(StockIcon icon);
