#pragma once
// The picture decoder of the platform: the kinds of picture file the library reads, decoded at
// their natural size (a metafile at 96 pixels an inch).
#include <cstddef>
#include <memory>
#include <optional>

#include "vcl/base/Pixels.h"
#include "vcl/platform/Painter.h"

namespace backend {

enum class PictureKind { Bitmap, Icon, Jpeg, Metafile, EnhancedMetafile };

// nullopt when the bytes are not a whole, valid picture of that kind. A metafile must be a
// placeable one (with the 22-byte header that gives its size), as OLE pictures require.
std::optional<Pixels> DecodePicture(const unsigned char* data, std::size_t size, PictureKind kind);

// A picture decoded to be drawn: its pixels, those DecodePicture gives, and for a metafile, the
// picture to draw it with. A painter at scale 1 draws that picture's pixels, the same; a painter
// at another scale plays the metafile again at the device size, once per size, then keeps it.
struct PictureToDraw {
  Pixels pixels;
  // null: drawn from the pixels; without pixels, the picture itself, read back only when asked.
  std::shared_ptr<NativeImage> scalable;
};
std::optional<PictureToDraw> DecodePictureToDraw(const unsigned char* data, std::size_t size,
                                                 PictureKind kind);

}  // namespace backend
