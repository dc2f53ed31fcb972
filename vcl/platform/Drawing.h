#pragma once
// The drawing driver of the platform (cairo + pango on Linux, GDI on Windows), used by every
// window backend, the offscreen one included.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/platform/Painter.h"

namespace backend {

std::shared_ptr<NativeImage> CreateNativeImage(Pixels pixels);
// Width and height of a single line of text, as DrawText would cover it.
Size MeasureText(std::string_view utf8, const FontSpec& font);
// Installed font families, sorted, without duplicates.
std::vector<std::string> FontFamilies();

// An image in memory that can be painted on and read back. Its painter takes logical pixels;
// Read and GetSize give its device pixels.
class MemorySurface {
 public:
  virtual ~MemorySurface() = default;
  virtual Painter& GetPainter() = 0;
  virtual Pixels Read() const = 0;
  virtual Size GetSize() const = 0;
};
std::unique_ptr<MemorySurface> CreateMemorySurface(int width, int height);
// width x height logical pixels at scale device pixels each: round(width * scale) x
// round(height * scale) in memory. Scale 1 is the surface above.
std::unique_ptr<MemorySurface> CreateMemorySurface(int width, int height, double scale);

// Writes a PNG file; false when it could not be written.
bool SavePng(const Pixels& pixels, const std::string& path);

}  // namespace backend
