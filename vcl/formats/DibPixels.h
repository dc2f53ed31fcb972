#pragma once
// Device-independent bitmaps as metafile records carry them: an info header, a colour table and
// the rows of pixels.
#include <cstdint>
#include <optional>

#include "vcl/base/Pixels.h"
#include "vcl/formats/ByteReader.h"

namespace formats {

// The picture of the header and the bits. Throws Malformed when they do not fit each other or
// their record; nullopt for a valid kind that is not played (run-length rows, colours that index
// a palette). With premultipliedAlpha, a 32-bit bitmap's fourth byte is its pixels' alpha, its
// colours scaled by it (as blending records carry them).
std::optional<backend::Pixels> DecodeDib(const ByteReader& info, const ByteReader& bits,
                                         bool paletteIndices, bool premultipliedAlpha = false);

// The part of pixels from (x, y) (top-left origin) of size w × h, kept inside the picture; the
// whole picture when that part is empty.
backend::Pixels CropPixels(const backend::Pixels& pixels, long long x, long long y, long long w,
                           long long h);

// The number of rows the header announces.
std::uint32_t DibRows(const ByteReader& info);

// The bytes of a packed bitmap's header and colour table, where its bits start.
std::size_t DibHeaderBytes(const ByteReader& packed);

}  // namespace formats
