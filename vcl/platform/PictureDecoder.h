#pragma once
// The picture decoder of the platform: the kinds of picture file the library reads, decoded at
// their natural size (a metafile at 96 pixels an inch).
#include <cstddef>
#include <optional>

#include "vcl/base/Pixels.h"

namespace backend {

enum class PictureKind { Bitmap, Icon, Jpeg, Metafile, EnhancedMetafile };

// nullopt when the bytes are not a whole, valid picture of that kind. A metafile must be a
// placeable one (with the 22-byte header that gives its size), as OLE pictures require.
std::optional<Pixels> DecodePicture(const unsigned char* data, std::size_t size, PictureKind kind);

}  // namespace backend
