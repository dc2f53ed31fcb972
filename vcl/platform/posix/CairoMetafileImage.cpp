/*
 * Picks what to draw for a device size: this picture when the size is natural or not positive,
 * else a kept playing, with this picture as the fallback.
 */
#include "vcl/platform/posix/CairoMetafileImage.h"

namespace backend::posix {

const CairoImage& CairoMetafileImage::AtDeviceSize(Size device) const {
  if (device == Size{Width(), Height()} || device.cx <= 0 || device.cy <= 0) return *this;
  const CairoImage* played = played_.At(device, [&]() -> std::unique_ptr<CairoImage> {
    SurfacePtr surface = metafile_->Play(device);
    if (!surface) return nullptr;
    return std::make_unique<CairoImage>(std::move(surface));
  });
  return played ? *played : *this;
}

}  // namespace backend::posix
