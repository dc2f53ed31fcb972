/*
 * Provides an off-screen drawing target: a cairo image surface with one context and one painter
 * kept on it for its whole life. Callers give the size in logical pixels, draw through the painter
 * and read back device pixels.
 */
#include <algorithm>

#include "vcl/base/DeviceScale.h"
#include "vcl/platform/Drawing.h"
#include "vcl/platform/posix/CairoPainter.h"
#include "vcl/platform/posix/CairoPixels.h"

namespace backend {

namespace {

// Opaque like a window's surface: what is read back never carries transparency.
class CairoMemorySurface : public MemorySurface {
 public:
  // A negative width or height is raised to 0, giving an empty surface instead of a cairo error.
  CairoMemorySurface(int width, int height, double scale)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(ToDevice(width, scale), 0),
                                            std::max(ToDevice(height, scale), 0))),
        cr_(cairo_create(surface_.get())),
        painter_(cr_.get(), std::nullopt, scale) {}
  Painter& GetPainter() override { return painter_; }
  Pixels Read() const override { return posix::PixelsFromOpaqueSurface(surface_.get()); }
  // Counted in device pixels, so at a scale other than 1 it can differ from the size asked for.
  Size GetSize() const override {
    return {cairo_image_surface_get_width(surface_.get()),
            cairo_image_surface_get_height(surface_.get())};
  }

 private:
  // The order of these three matters: each is built from the one above it, and destruction runs in
  // reverse, so the painter goes before the context it borrows.
  posix::SurfacePtr surface_;
  posix::ContextPtr cr_;
  posix::CairoPainter painter_;
};

}  // namespace

std::unique_ptr<MemorySurface> CreateMemorySurface(int width, int height) {
  return CreateMemorySurface(width, height, 1);
}

std::unique_ptr<MemorySurface> CreateMemorySurface(int width, int height, double scale) {
  return std::make_unique<CairoMemorySurface>(width, height, scale);
}

}  // namespace backend
