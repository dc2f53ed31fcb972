#include "vcl/platform/win32/GdiImage.h"

#include <algorithm>

#include "vcl/platform/Drawing.h"
#include "vcl/platform/win32/Resample.h"

namespace backend::win32 {
namespace {

// The source pixel whose centre is nearest the destination pixel's: each source pixel covers
// whole destination pixels, so masked edges stay hard, as the system's own stretch keeps them.
int Nearest(int to, int toSize, int fromSize) {
  // Two pixels stretched to four give 0, 0, 1, 1; four shrunk to two give 1 and 3. For to below
  // toSize the result stays below fromSize.
  return static_cast<int>((2 * static_cast<long long>(to) + 1) * fromSize / (2LL * toSize));
}

}  // namespace

// opaque_ is worked out from the member, as the parameter has been moved from by then. A picture
// without pixels counts as opaque.
GdiImage::GdiImage(Pixels&& pixels)
    : pixels_(std::move(pixels)),
      opaque_(std::all_of(pixels_.argb.begin(), pixels_.argb.end(),
                          [](std::uint32_t argb) { return argb >> 24 == 255; })) {}

std::uint32_t GdiImage::Source(int x, int y, std::optional<Rgb> transparent) const {
  const std::uint32_t p = pixels_.At(x, y);
  // The colour is compared before premultiplying and with alpha 255, so a partly transparent pixel
  // of the same colour is kept.
  return transparent && p == (0xFF000000u | *transparent) ? 0 : Premultiply(p);
}

const GdiImage::Prepared& GdiImage::PreparedFor(Size size, std::optional<Rgb> transparent,
                                                bool smooth) const {
  // At the natural size both ways give the picture itself.
  smooth = smooth && size != Size{Width(), Height()};
  if (prepared_.dib && prepared_.size == size && prepared_.transparent == transparent &&
      prepared_.smooth == smooth)
    return prepared_;
  auto dib = std::make_unique<Dib>(size.cx, size.cy);
  Pixels resampled;
  if (smooth) {
    // The transparent colour is cleared before resampling; afterwards it would already be mixed
    // into the pixels along the edges.
    Pixels source(Width(), Height());
    for (int y = 0; y < source.height; ++y)
      for (int x = 0; x < source.width; ++x) source.At(x, y) = Source(x, y, transparent);
    resampled = Resampled(source, size);
  }
  bool opaque = true;
  for (int y = 0; y < size.cy; ++y) {
    std::uint32_t* row = dib->Row(y);
    const int fromY = Nearest(y, size.cy, pixels_.height);
    for (int x = 0; x < size.cx; ++x) {
      const std::uint32_t p = smooth
                                  ? resampled.At(x, y)
                                  : Source(Nearest(x, size.cx, pixels_.width), fromY, transparent);
      // Judged on the prepared pixels, since an opaque picture stops being so once its transparent
      // colour is cleared.
      opaque = opaque && (p >> 24) == 255;
      row[x] = p;
    }
  }
  prepared_ = {size, transparent, smooth, std::move(dib), opaque};
  return prepared_;
}

void GdiImage::Draw(HDC dc, const Rect& dst, std::optional<Rgb> transparent, bool smooth) const {
  const Prepared& prepared = PreparedFor({dst.Width(), dst.Height()}, transparent, smooth);
  const HDC from = prepared.dib->Dc();
  if (prepared.opaque) {
    BitBlt(dc, dst.left, dst.top, dst.Width(), dst.Height(), from, 0, 0, SRCCOPY);
    return;
  }
  const BLENDFUNCTION over{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  // gdi32's own, which msimg32's AlphaBlend only forwards to: gdi32 is one of the system's known
  // DLLs, never looked for beside the program.
  GdiAlphaBlend(dc, dst.left, dst.top, dst.Width(), dst.Height(), from, 0, 0, dst.Width(),
                dst.Height(), over);
}

}  // namespace backend::win32

namespace backend {

std::shared_ptr<NativeImage> CreateNativeImage(Pixels pixels) {
  return std::make_shared<win32::GdiImage>(std::move(pixels));
}

}  // namespace backend
