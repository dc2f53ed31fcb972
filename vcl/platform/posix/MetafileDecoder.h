#pragma once
// WMF and EMF pictures on Linux: our own players drawing with cairo.
#include <cstddef>
#include <optional>

#include "vcl/base/Pixels.h"
#include "vcl/platform/PictureDecoder.h"

namespace backend::posix {

// kind is Metafile or EnhancedMetafile.
std::optional<Pixels> DecodeMetafile(const unsigned char* data, std::size_t size, PictureKind kind);

}  // namespace backend::posix
