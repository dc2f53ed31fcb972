// The GDI driver draws at 96 dpi only so far: a scaled surface is refused there rather than drawn
// at the wrong size.
#ifdef _WIN32
#include <stdexcept>

#include "vcl/platform/Drawing.h"

namespace backend {

std::unique_ptr<MemorySurface> CreateMemorySurface(int width, int height, double scale) {
  if (scale != 1) throw std::invalid_argument("GDI surfaces are drawn at scale 1 only");
  return CreateMemorySurface(width, height);
}

}  // namespace backend
#endif
