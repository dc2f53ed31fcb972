#include "vcl/platform/posix/CairoMetafileImage.h"

namespace backend::posix {

namespace {
// A picture is drawn at one or two sizes: older sizes make room.
constexpr std::size_t kMostPlayedSizes = 4;
}  // namespace

const CairoImage& CairoMetafileImage::AtDeviceSize(Size device) const {
  if (device == Size{Width(), Height()} || device.cx <= 0 || device.cy <= 0) return *this;
  for (const auto& [size, image] : played_)
    if (size == device) return *image;
  SurfacePtr surface = metafile_->Play(device);
  if (!surface) return *this;
  if (played_.size() == kMostPlayedSizes) played_.erase(played_.begin());
  played_.emplace_back(device, std::make_unique<CairoImage>(std::move(surface)));
  return *played_.back().second;
}

}  // namespace backend::posix
