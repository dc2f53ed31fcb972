#pragma once
// Checks of picture files before a decoder sees them: the decoders trust their input's framing,
// and some give a partial picture for a truncated file. The metafiles' checks are EmfFile's and
// WmfFile's.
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

// Whether a picture of width × height pixels is within the limits above (and not empty).
constexpr bool FitsPictureLimits(long long width, long long height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

// The picture size of width × height pixels, either sign, rounded; nullopt when it is not within
// the limits.
std::optional<backend::Size> PictureSize(double width, double height);

// Whether a BMP file's header is within bounds (size, colour table for its depth, a kind of
// compression the system reads) and the file holds all the pixel rows it announces.
bool BitmapComplete(const unsigned char* data, std::size_t size);

}  // namespace formats
