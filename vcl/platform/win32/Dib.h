#pragma once
// A 32-bit top-down DIB section with a memory DC of its own: the surface every GDI drawing of the
// backend lands on (window back buffers, memory surfaces, prepared pictures). Its words are
// 0xAARRGGBB, the layout of Pixels.

#include <cstdint>

#include "vcl/platform/win32/WinApi.h"

namespace backend::win32 {

class Dib {
 public:
  // Zero-filled: black, and transparent where alpha counts. Sizes below 1 become 1.
  Dib(int width, int height);
  ~Dib();
  Dib(const Dib&) = delete;
  Dib& operator=(const Dib&) = delete;

  HDC Dc() const { return dc_; }
  HBITMAP Bitmap() const { return bitmap_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The pixels, once GDI has finished what it was drawing (GdiFlush).
  std::uint32_t* Row(int y) const;

 private:
  int width_, height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  std::uint32_t* bits_ = nullptr;
};

}  // namespace backend::win32
