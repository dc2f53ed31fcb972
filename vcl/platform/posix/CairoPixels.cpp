/*
 * Converts pictures between straight-alpha words and cairo's premultiplied surfaces. On the way
 * in, a check of the alpha values chooses the format, and SurfaceTakingPixels reuses the picture's
 * memory where cairo's row layout allows it, else falls back to the copy made by
 * SurfaceFromPixels. On the way out, both readers share ReadSurface and differ in how they convert
 * a word.
 */
#include "vcl/platform/posix/CairoPixels.h"

#include <algorithm>

#include "vcl/platform/Drawing.h"

namespace backend::posix {

namespace {

// True for a picture without pixels, which therefore gets the RGB24 format.
bool AllOpaque(const Pixels& pixels) {
  return std::all_of(pixels.argb.begin(), pixels.argb.end(),
                     [](std::uint32_t argb) { return argb >> 24 == 0xFF; });
}

}  // namespace

SurfacePtr SurfaceFromPixels(const Pixels& pixels) {
  const int width = pixels.Empty() ? 0 : pixels.width;
  const int height = pixels.Empty() ? 0 : pixels.height;
  const bool opaque = AllOpaque(pixels);
  SurfacePtr surface(
      cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width, height));
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < width; ++x) row[x] = Premultiply(pixels.At(x, y));
  }
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

SurfacePtr SurfaceTakingPixels(Pixels&& pixels) {
  const cairo_format_t format = AllOpaque(pixels) ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32;
  // The memory can be shared only if cairo's rows are packed without padding, 40 bytes for a width
  // of 10.
  if (pixels.Empty() || cairo_format_stride_for_width(format, pixels.width) != pixels.width * 4)
    return SurfaceFromPixels(pixels);
  // The vector moves to the heap so that it can outlive this call. Only argb is moved from; width
  // and height are still read below.
  auto words = std::make_unique<std::vector<std::uint32_t>>(std::move(pixels.argb));
  if (format == CAIRO_FORMAT_ARGB32)
    std::transform(words->begin(), words->end(), words->begin(), Premultiply);
  SurfacePtr surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words->data()), format,
                                          pixels.width, pixels.height, pixels.width * 4));
  // Cairo identifies user data by the key's address, so the key must be static.
  static cairo_user_data_key_t owned;
  // From here cairo runs the deleter when the surface's last reference goes. On failure words
  // keeps ownership and frees the memory itself, so the surface using it must be replaced.
  if (cairo_surface_set_user_data(surface.get(), &owned, words.get(), [](void* data) {
        delete static_cast<std::vector<std::uint32_t>*>(data);
      }) == CAIRO_STATUS_SUCCESS)
    words.release();
  else
    surface.reset(cairo_image_surface_create(format, 0, 0));  // out of memory: drawn as nothing
  return surface;
}

namespace {
// The surface's pixels, each 32-bit word turned into 0xAARRGGBB by `convert`.
template <class Convert>
Pixels ReadSurface(cairo_surface_t* surface, Convert convert) {
  // Finishes pending drawing before the memory is read directly.
  cairo_surface_flush(surface);
  Pixels pixels(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < pixels.height; ++y) {
    auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < pixels.width; ++x) pixels.At(x, y) = convert(row[x]);
  }
  return pixels;
}
}  // namespace

Pixels PixelsFromSurface(cairo_surface_t* surface) {
  return ReadSurface(surface, [](std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    // Undoes premultiplication with rounding: alpha 128 and a stored 64 give (16320 + 64) / 128 =
    // 128. Alpha 0 gives 0 and avoids dividing by it.
    auto straight = [&](int shift) { return a ? (((p >> shift) & 0xFF) * 255 + a / 2) / a : 0; };
    return (a << 24) | (straight(16) << 16) | (straight(8) << 8) | straight(0);
  });
}

Pixels PixelsFromOpaqueSurface(cairo_surface_t* surface) {
  // Cairo leaves the top byte of an RGB24 word unused, so alpha is set here instead of read.
  return ReadSurface(surface, [](std::uint32_t p) { return p | 0xFF000000u; });
}

}  // namespace backend::posix

namespace backend {

bool SavePng(const Pixels& pixels, const std::string& path) {
  posix::SurfacePtr surface = posix::SurfaceFromPixels(pixels);
  return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace backend
