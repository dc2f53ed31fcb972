#pragma once
// Raster operations worked out on pixels, for a canvas that composes them on its own: the
// ternary operations of bitmap copies and the pixels of the brushes they use.
#include <cstdint>

#include "vcl/formats/MetafileCanvas.h"

namespace formats {

// The operation's result on 0x00RRGGBB pattern, source and destination pixels: each bit is the
// operation's truth table (its number's third byte) at the index pattern·4 + source·2 + dest.
std::uint32_t Ternary(std::uint32_t rop, std::uint32_t pattern, std::uint32_t source,
                      std::uint32_t dest);

// The 8 × 8 tile of a hatch: its lines in color, the rest in background or transparent.
backend::Pixels HatchTile(Hatch hatch, backend::Rgb color, std::optional<backend::Rgb> background);

// The paint's 0x00RRGGBB pixel at device pixel (x, y).
std::uint32_t PaintPixel(const Paint& paint, int x, int y);

// A premultiplied 0xAARRGGBB pixel over white, as 0x00RRGGBB.
std::uint32_t OverWhite(std::uint32_t premultiplied);

}  // namespace formats
