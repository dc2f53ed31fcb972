#pragma once
// The native form of a picture on this platform: a premultiplied cairo surface, with the masked
// variants drawing asks for kept so that repeated frames reuse them.
#include <optional>
#include <unordered_map>

#include "vcl/platform/Painter.h"
#include "vcl/platform/posix/CairoPixels.h"

namespace backend::posix {

class CairoImage : public NativeImage {
 public:
  explicit CairoImage(Pixels&& pixels);
  // Takes a surface already in the form drawing wants.
  explicit CairoImage(SurfacePtr surface) : original_(std::move(surface)) {}
  int Width() const override { return cairo_image_surface_get_width(original_.get()); }
  int Height() const override { return cairo_image_surface_get_height(original_.get()); }
  bool Opaque() const override {
    return cairo_image_surface_get_format(original_.get()) == CAIRO_FORMAT_RGB24;
  }
  Pixels Read() const override;
  std::uint32_t At(int x, int y) const override;
  // Drawn scaled to size by the painter itself: a stretched copy would hold a screenful of
  // memory for a background that is drawn once.
  cairo_surface_t* Original() const { return original_.get(); }
  // The picture at size without the pixels of the transparent colour, stretched with hard edges
  // or smoothly. Owned by the image; it stays valid until something else is asked for.
  cairo_surface_t* Masked(Size size, Rgb transparent, bool smooth) const;
  // What a painter at a scale other than 1 draws at size device pixels: this picture, which it
  // resamples; a metafile's is played again at that size.
  virtual const CairoImage& AtDeviceSize(Size device) const {
    (void)device;
    return *this;
  }

 private:
  cairo_surface_t* MaskedAtNaturalSize(Rgb color) const;

  SurfacePtr original_;
  mutable std::unordered_map<Rgb, SurfacePtr> masked_;
  struct Stretched {
    Size size;
    Rgb transparent = 0;
    bool smooth = false;
    SurfacePtr surface;
  };
  mutable Stretched stretched_;
};

}  // namespace backend::posix
