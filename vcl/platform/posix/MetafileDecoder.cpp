#include "vcl/platform/posix/MetafileDecoder.h"

#include "vcl/formats/EmfPlayer.h"
#include "vcl/formats/WmfPlayer.h"
#include "vcl/platform/posix/CairoMetafileCanvas.h"
#include "vcl/platform/posix/CairoPixels.h"

namespace backend::posix {

std::optional<Pixels> DecodeMetafile(const unsigned char* data, std::size_t size,
                                     PictureKind kind) {
  const bool enhanced = kind == PictureKind::EnhancedMetafile;
  const auto emf = enhanced ? formats::EmfFile::Check(data, size) : std::nullopt;
  const auto wmf = enhanced ? std::nullopt : formats::WmfFile::Check(data, size);
  if (!emf && !wmf) return std::nullopt;
  const Size natural = emf ? emf->Size() : wmf->Size();
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, natural.cx, natural.cy));
  {
    ContextPtr cr(cairo_create(surface.get()));
    CairoMetafileCanvas canvas(cr.get());
    const bool played = emf ? formats::PlayEmf(*emf, canvas) : formats::PlayWmf(*wmf, canvas);
    if (!played) return std::nullopt;
  }
  return PixelsFromSurface(surface.get());
}

}  // namespace backend::posix
