#pragma once
// Owning handles for cairo objects, and pictures moved between Pixels and cairo surfaces.
#include <cairo.h>

#include <memory>

#include "vcl/base/Pixels.h"

namespace backend::posix {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;

// A premultiplied ARGB32 copy of a straight-alpha picture; RGB24 when every pixel is opaque, so
// that drawing it is a copy rather than a blend. Either way each word holds 0xAARRGGBB.
SurfacePtr SurfaceFromPixels(const Pixels& pixels);

// The same, made in the picture's own memory, which the surface then owns: no second copy of
// a large picture.
SurfacePtr SurfaceTakingPixels(Pixels&& pixels);

// An ARGB32 surface read back with straight alpha.
Pixels PixelsFromSurface(cairo_surface_t* surface);

// An opaque (RGB24) surface read back as 0xFFRRGGBB pixels.
Pixels PixelsFromOpaqueSurface(cairo_surface_t* surface);

}  // namespace backend::posix
