#include "vcl/platform/win32/GdiMetafileImage.h"

namespace backend::win32 {

namespace {
// A picture is drawn at one or two sizes: older sizes make room.
constexpr std::size_t kMostPlayedSizes = 4;
}  // namespace

const GdiImage& GdiMetafileImage::AtDeviceSize(Size device) const {
  if (device == Size{Width(), Height()} || device.cx <= 0 || device.cy <= 0) return *this;
  for (const auto& [size, image] : played_)
    if (size == device) return *image;
  if (played_.size() == kMostPlayedSizes) played_.erase(played_.begin());
  played_.emplace_back(device, std::make_unique<GdiImage>(play_(device)));
  return *played_.back().second;
}

}  // namespace backend::win32
