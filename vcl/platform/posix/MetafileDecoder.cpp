#include "vcl/platform/posix/MetafileDecoder.h"

#include "vcl/formats/EmfPlayer.h"
#include "vcl/formats/PictureHeaders.h"
#include "vcl/formats/WmfPlayer.h"
#include "vcl/platform/posix/CairoMetafileCanvas.h"
#include "vcl/platform/posix/CairoPixels.h"

namespace backend::posix {

std::optional<Pixels> DecodeMetafile(const unsigned char* data, std::size_t size,
                                     PictureKind kind) {
  const bool enhanced = kind == PictureKind::EnhancedMetafile;
  const std::optional<Size> natural =
      enhanced ? formats::EmfSize(data, size) : formats::PlaceableWmfSize(data, size);
  if (!natural) return std::nullopt;
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, natural->cx, natural->cy));
  {
    ContextPtr cr(cairo_create(surface.get()));
    CairoMetafileCanvas canvas(cr.get());
    const bool played =
        enhanced ? formats::PlayEmf(data, size, canvas) : formats::PlayWmf(data, size, canvas);
    if (!played) return std::nullopt;
  }
  return PixelsFromSurface(surface.get());
}

}  // namespace backend::posix
