#include "vcl/platform/posix/CairoImage.h"

#include "vcl/platform/Drawing.h"

namespace backend::posix {

CairoImage::CairoImage(Pixels&& pixels) : original_(SurfaceTakingPixels(std::move(pixels))) {}

Pixels CairoImage::Read() const {
  return Opaque() ? PixelsFromOpaqueSurface(original_.get()) : PixelsFromSurface(original_.get());
}

std::uint32_t CairoImage::At(int x, int y) const {
  cairo_surface_flush(original_.get());
  const unsigned char* row =
      cairo_image_surface_get_data(original_.get()) +
      static_cast<std::size_t>(y) * cairo_image_surface_get_stride(original_.get());
  const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
  return Opaque() ? 0xFF000000u | p : Unpremultiply(p);
}

cairo_surface_t* CairoImage::MaskedAtNaturalSize(Rgb color) const {
  auto found = masked_.find(color);
  if (found != masked_.end()) return found->second.get();
  const int width = Width(), height = Height();
  SurfacePtr copy(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  const unsigned char* from = cairo_image_surface_get_data(original_.get());
  unsigned char* to = cairo_image_surface_get_data(copy.get());
  const int fromStride = cairo_image_surface_get_stride(original_.get());
  const int toStride = cairo_image_surface_get_stride(copy.get());
  // Premultiplied equals straight only where a pixel is opaque: those are the ones compared.
  const std::uint32_t key = 0xFF000000u | color;
  for (int y = 0; y < height; ++y) {
    auto* in =
        reinterpret_cast<const std::uint32_t*>(from + static_cast<std::size_t>(y) * fromStride);
    auto* out = reinterpret_cast<std::uint32_t*>(to + static_cast<std::size_t>(y) * toStride);
    for (int x = 0; x < width; ++x) out[x] = in[x] == key ? 0u : in[x];
  }
  cairo_surface_mark_dirty(copy.get());
  return masked_.emplace(color, std::move(copy)).first->second.get();
}

cairo_surface_t* CairoImage::Masked(Size size, Rgb transparent, bool smooth) const {
  cairo_surface_t* source = MaskedAtNaturalSize(transparent);
  if (size == Size{Width(), Height()}) return source;
  if (stretched_.surface && stretched_.size == size && stretched_.transparent == transparent &&
      stretched_.smooth == smooth)
    return stretched_.surface.get();
  SurfacePtr scaled(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.cx, size.cy));
  ContextPtr cr(cairo_create(scaled.get()));
  cairo_scale(cr.get(), static_cast<double>(size.cx) / Width(),
              static_cast<double>(size.cy) / Height());
  cairo_set_source_surface(cr.get(), source, 0, 0);
  // Hard edges are what the system's own transparent stretch draws at 96 dpi.
  cairo_pattern_set_filter(cairo_get_source(cr.get()),
                           smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  cairo_pattern_set_extend(cairo_get_source(cr.get()), CAIRO_EXTEND_PAD);
  cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr.get());
  cr.reset();
  cairo_surface_flush(scaled.get());
  stretched_ = {size, transparent, smooth, std::move(scaled)};
  return stretched_.surface.get();
}

}  // namespace backend::posix

namespace backend {

std::shared_ptr<NativeImage> CreateNativeImage(Pixels pixels) {
  return std::make_shared<posix::CairoImage>(std::move(pixels));
}

}  // namespace backend
