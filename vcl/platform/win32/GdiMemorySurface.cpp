/*
 * Provides an off-screen surface to paint on and read back: the painter draws through a Dib's DC,
 * and Read copies the Dib's words into Pixels with alpha set to 255. Width and height come in
 * logical pixels, while GetSize and Read answer in device pixels.
 */
#include <algorithm>

#include "vcl/base/DeviceScale.h"
#include "vcl/platform/Drawing.h"
#include "vcl/platform/win32/Dib.h"
#include "vcl/platform/win32/GdiPainter.h"

namespace backend {
namespace {

// Opaque like a window's surface: GDI leaves the alpha bytes alone, so they are not read back.
class GdiMemorySurface : public MemorySurface {
 public:
  // A negative size becomes 0 in size_ while the Dib still has at least one pixel a side, so Read
  // follows size_.
  GdiMemorySurface(int width, int height, double scale)
      : size_{std::max(ToDevice(width, scale), 0), std::max(ToDevice(height, scale), 0)},
        dib_(size_.cx, size_.cy),
        painter_(dib_.Dc(), std::nullopt, scale) {}
  Painter& GetPainter() override { return painter_; }
  Pixels Read() const override {
    Pixels pixels(size_.cx, size_.cy);
    for (int y = 0; y < size_.cy; ++y) {
      const std::uint32_t* row = dib_.Row(y);
      for (int x = 0; x < size_.cx; ++x) pixels.At(x, y) = row[x] | 0xFF000000u;
    }
    return pixels;
  }
  Size GetSize() const override { return size_; }

 private:
  // The order of these members matters: dib_ is made from size_, and painter_ borrows the DC of
  // dib_.
  Size size_;
  win32::Dib dib_;
  win32::GdiPainter painter_;
};

}  // namespace

std::unique_ptr<MemorySurface> CreateMemorySurface(int width, int height) {
  return CreateMemorySurface(width, height, 1);
}

std::unique_ptr<MemorySurface> CreateMemorySurface(int width, int height, double scale) {
  return std::make_unique<GdiMemorySurface>(width, height, scale);
}

}  // namespace backend
