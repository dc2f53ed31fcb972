#pragma once
// EMF pictures on Linux: converted to SVG by libemf2svg, then drawn by librsvg.
#include <cstddef>
#include <optional>

#include "../Pixels.h"

namespace backend::posix {

std::optional<Pixels> DecodeEmf(const unsigned char* data, std::size_t size);

}  // namespace backend::posix
