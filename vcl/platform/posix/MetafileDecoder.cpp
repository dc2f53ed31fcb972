#include "vcl/platform/posix/MetafileDecoder.h"

#include "vcl/formats/EmfPlayer.h"
#include "vcl/formats/WmfPlayer.h"
#include "vcl/platform/posix/CairoMetafileCanvas.h"
#include "vcl/platform/posix/CairoMetafileImage.h"

namespace backend::posix {

std::unique_ptr<CheckedMetafile> CheckedMetafile::Check(const unsigned char* data, std::size_t size,
                                                        PictureKind kind) {
  // Checked on the copy it keeps: the checked file reads those bytes.
  std::unique_ptr<CheckedMetafile> metafile(new CheckedMetafile(data, size));
  const unsigned char* bytes = metafile->bytes_.data();
  if (kind == PictureKind::EnhancedMetafile)
    metafile->emf_ = formats::EmfFile::Check(bytes, size);
  else
    metafile->wmf_ = formats::WmfFile::Check(bytes, size);
  if (!metafile->emf_ && !metafile->wmf_) return nullptr;
  return metafile;
}

SurfacePtr CheckedMetafile::Play(Size size) const {
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.cx, size.cy));
  ContextPtr cr(cairo_create(surface.get()));
  const Size natural = NaturalSize();
  // The players draw in the picture's pixels at 96 an inch, which then fill the surface.
  if (size != natural)
    cairo_scale(cr.get(), static_cast<double>(size.cx) / natural.cx,
                static_cast<double>(size.cy) / natural.cy);
  CairoMetafileCanvas canvas(cr.get());
  const bool played = emf_ ? formats::PlayEmf(*emf_, canvas) : formats::PlayWmf(*wmf_, canvas);
  if (!played) return nullptr;
  cr.reset();
  cairo_surface_flush(surface.get());
  return surface;
}

std::optional<Pixels> DecodeMetafile(const unsigned char* data, std::size_t size,
                                     PictureKind kind) {
  const auto metafile = CheckedMetafile::Check(data, size, kind);
  const SurfacePtr surface = metafile ? metafile->Play(metafile->NaturalSize()) : nullptr;
  if (!surface) return std::nullopt;
  return PixelsFromSurface(surface.get());
}

std::optional<PictureToDraw> DecodeMetafileToDraw(const unsigned char* data, std::size_t size,
                                                  PictureKind kind) {
  auto metafile = CheckedMetafile::Check(data, size, kind);
  SurfacePtr surface = metafile ? metafile->Play(metafile->NaturalSize()) : nullptr;
  if (!surface) return std::nullopt;
  // Played once, into the surface that draws it: no pixels kept beside it.
  return PictureToDraw{
      Pixels{}, std::make_shared<CairoMetafileImage>(std::move(surface), std::move(metafile))};
}

}  // namespace backend::posix
