/*
 * Answers with the image itself at its natural size or an empty one, otherwise with a played copy.
 */
#include "vcl/platform/win32/GdiMetafileImage.h"

namespace backend::win32 {

const GdiImage& GdiMetafileImage::AtDeviceSize(Size device) const {
  if (device == Size{Width(), Height()} || device.cx <= 0 || device.cy <= 0) return *this;
  return *played_.At(device, [&] { return std::make_unique<GdiImage>(play_(device)); });
}

}  // namespace backend::win32
