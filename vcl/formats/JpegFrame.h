#pragma once
// The framing of a JPEG file: the system's decoder pads a truncated file with grey and calls it a
// picture, so the end of the image is looked for first.
#include <cstddef>

namespace formats {

// Whether the data starts a JPEG image whose frame is within the bounds of a picture, and holds
// it up to its end-of-image marker, through its segments and the coded data of each scan.
bool JpegComplete(const unsigned char* data, std::size_t size);

}  // namespace formats
