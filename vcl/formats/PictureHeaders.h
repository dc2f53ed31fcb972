#pragma once
// Checks of picture files before a decoder sees them: the decoders trust their input's framing,
// and some give a partial picture for a truncated file. Also reads the metafiles' natural size.
#include <cstddef>
#include <optional>

#include "vcl/base/Geometry.h"

namespace formats {

// Larger pictures are taken for damaged ones: no picture of a medium comes near, and a bogus
// header must not make us allocate gigabytes.
inline constexpr int kMaxPictureSide = 4096;
// And no picture holds more pixels than a full-screen one, so that its decoding, its copies and
// its drawing stay within the launcher's memory and time.
inline constexpr long long kMaxPicturePixels = 1 << 21;

// Whether a BMP file's header is within bounds (size, colour table for its depth, a kind of
// compression the system reads) and the file holds all the pixel rows it announces.
bool BitmapComplete(const unsigned char* data, std::size_t size);

// The size at 96 pixels an inch of a placeable WMF whose records all lie inside the data and
// end with the end record; nullopt for anything else.
std::optional<backend::Size> PlaceableWmfSize(const unsigned char* data, std::size_t size);

// The same for an EMF, from its frame (in hundredths of a millimetre).
std::optional<backend::Size> EmfSize(const unsigned char* data, std::size_t size);

}  // namespace formats
