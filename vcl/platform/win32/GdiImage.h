#pragma once
// The native form of a picture on this platform: its pixels, and the copy last drawn, prepared at
// the size and with the transparent colour drawing asked for, so that repeated frames reuse it.

#include <memory>
#include <optional>

#include "vcl/platform/Painter.h"
#include "vcl/platform/win32/Dib.h"

namespace backend::win32 {

class GdiImage : public NativeImage {
 public:
  explicit GdiImage(Pixels&& pixels);
  int Width() const override { return pixels_.Empty() ? 0 : pixels_.width; }
  int Height() const override { return pixels_.Empty() ? 0 : pixels_.height; }
  bool Opaque() const override { return opaque_; }
  Pixels Read() const override { return pixels_; }
  std::uint32_t At(int x, int y) const override { return pixels_.At(x, y); }
  // Stretched to dst with hard edges, each source pixel repeated or left out as the system's own
  // stretch does at 96 dpi, or smoothly: resampled once from the source.
  void Draw(HDC dc, const Rect& dst, std::optional<Rgb> transparent, bool smooth) const;
  // What a painter at a scale other than 1 draws at size device pixels: this picture, which it
  // resamples; a metafile's is played again at that size.
  virtual const GdiImage& AtDeviceSize(Size device) const {
    (void)device;
    return *this;
  }

 private:
  struct Prepared {
    Size size;
    std::optional<Rgb> transparent;
    bool smooth = false;
    std::unique_ptr<Dib> dib;  // premultiplied, as GdiAlphaBlend wants it
    bool opaque = true;
  };
  const Prepared& PreparedFor(Size size, std::optional<Rgb> transparent, bool smooth) const;
  // Premultiplied, the transparent colour's pixels cleared.
  std::uint32_t Source(int x, int y, std::optional<Rgb> transparent) const;

  Pixels pixels_;  // straight alpha
  bool opaque_;
  mutable Prepared prepared_;
};

}  // namespace backend::win32
