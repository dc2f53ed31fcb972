#include "vcl/platform/win32/Dib.h"

#include <algorithm>
#include <string>

#include "vcl/base/Exception.h"

namespace backend::win32 {

Dib::Dib(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = -height_;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  dc_ = CreateCompatibleDC(nullptr);
  if (!bitmap_ || !dc_) {
    if (bitmap_) DeleteObject(bitmap_);
    if (dc_) DeleteDC(dc_);
    throw Exception("Impossible de préparer une surface de dessin de " + std::to_string(width_) +
                    " × " + std::to_string(height_) + " pixels");
  }
  bits_ = static_cast<std::uint32_t*>(bits);
  previous_ = SelectObject(dc_, bitmap_);
}

Dib::~Dib() {
  // A bitmap still selected into a DC cannot be deleted, so the DC's first one goes back in before
  // either is.
  SelectObject(dc_, previous_);
  DeleteDC(dc_);
  DeleteObject(bitmap_);
}

std::uint32_t* Dib::Row(int y) const {
  GdiFlush();
  // Rows of 32-bit pixels need no padding, so row y starts y * width_ words in.
  return bits_ + static_cast<std::size_t>(y) * width_;
}

}  // namespace backend::win32
