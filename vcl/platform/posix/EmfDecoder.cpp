/*
 * Decodes an EMF picture at its natural size by way of SVG. The size is read from the data first,
 * because both the converter and the cairo surface need it; libemf2svg then produces the SVG text,
 * librsvg draws it, and FromSurface turns the result into straight-alpha pixels. An unknown size,
 * a failed conversion, an SVG that does not load or a failed rendering each end in nullopt.
 */
#include "vcl/platform/posix/EmfDecoder.h"

#include <cairo.h>
#include <dlfcn.h>
#include <emf2svg.h>
#include <librsvg/rsvg.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "vcl/formats/PictureHeaders.h"

namespace backend::posix {
namespace {

struct GObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
struct SurfaceDestroy {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDestroy {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

using Emf2Svg = int (*)(char*, std::size_t, char**, std::size_t*, generatorOptions*);

// libemf2svg's helper library exports names that libwmf's also exports (wmf_free): linked into the
// program, it would take their place and crash the WMF loader. So it is never linked, but opened
// here into a scope of its own.
Emf2Svg Converter() {
  // The lookup runs once and its result is kept, a null one included, so a missing library is not
  // searched for again. The library is not closed after a successful load, which keeps the
  // function pointer valid.
  static const Emf2Svg converter = [] {
    void* library = dlopen("libemf2svg.so.1", RTLD_NOW | RTLD_LOCAL);
    return library ? reinterpret_cast<Emf2Svg>(dlsym(library, "emf2svg")) : nullptr;
  }();
  return converter;
}

std::optional<std::string> ToSvg(const unsigned char* data, std::size_t size, Size natural) {
  std::string emf(reinterpret_cast<const char*>(data), size);  // the converter wants it writable
  // The options only point at this buffer, so it has to live until the conversion has returned.
  char nameSpace[] = "";
  generatorOptions options{};
  options.nameSpace = nameSpace;
  options.emfplus = true;
  options.svgDelimiter = true;
  options.imgWidth = natural.cx;
  options.imgHeight = natural.cy;
  char* svg = nullptr;
  std::size_t length = 0;
  const Emf2Svg convert = Converter();
  // Without a converter the call is skipped and svg stays null; otherwise a nonzero return counts
  // as success.
  const int converted = convert && convert(emf.data(), emf.size(), &svg, &length, &options);
  // Takes the buffer over before the check below, so that it is freed on the failure path too.
  std::unique_ptr<char, decltype(&std::free)> owned(svg, &std::free);
  if (!converted || !svg) return std::nullopt;
  return std::string(svg, length);
}

// cairo keeps premultiplied alpha; Pixels keep it straight.
Pixels FromSurface(cairo_surface_t* surface, Size size) {
  cairo_surface_flush(surface);
  Pixels pixels(size.cx, size.cy);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < size.cy; ++y) {
    // Rows are found by cairo's stride, which may be larger than the width times four.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < size.cx; ++x) {
      const std::uint32_t p = row[x], a = p >> 24;
      // Rounds to the nearest value: alpha 64 with a stored 32 gives (8160 + 32) / 64 = 128. A
      // fully transparent pixel becomes 0.
      auto straight = [&](int shift) { return a ? (((p >> shift) & 0xFF) * 255 + a / 2) / a : 0; };
      pixels.At(x, y) = (a << 24) | (straight(16) << 16) | (straight(8) << 8) | straight(0);
    }
  }
  return pixels;
}

}  // namespace

std::optional<Pixels> DecodeEmf(const unsigned char* data, std::size_t size) {
  const std::optional<Size> natural = formats::EmfSize(data, size);
  if (!natural) return std::nullopt;
  const std::optional<std::string> svg = ToSvg(data, size, *natural);
  if (!svg) return std::nullopt;
  std::unique_ptr<RsvgHandle, GObjectUnref> handle(rsvg_handle_new_from_data(
      reinterpret_cast<const guint8*>(svg->data()), svg->size(), nullptr));
  if (!handle) return std::nullopt;
  // A new ARGB32 surface starts out fully transparent, so whatever the drawing does not cover
  // stays that way.
  std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, natural->cx, natural->cy));
  std::unique_ptr<cairo_t, ContextDestroy> cr(cairo_create(surface.get()));
  // The document is fitted into this rectangle, which spans the whole surface.
  const RsvgRectangle viewport{0, 0, static_cast<double>(natural->cx),
                               static_cast<double>(natural->cy)};
  if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, nullptr)) return std::nullopt;
  return FromSurface(surface.get(), *natural);
}

}  // namespace backend::posix
