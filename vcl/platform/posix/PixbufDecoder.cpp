// Pictures on Linux: gdk-pixbuf with the loader of the picture's kind (never a guess from the
// content, so that a PNG named .bmp fails as it does on Windows); metafiles go to our players.
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <memory>

#include "vcl/formats/IconDirectory.h"
#include "vcl/formats/JpegFrame.h"
#include "vcl/formats/PictureHeaders.h"
#include "vcl/platform/PictureDecoder.h"
#include "vcl/platform/posix/MetafileDecoder.h"

namespace backend {
namespace {

struct GObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};

Pixels FromPixbuf(const GdkPixbuf* pixbuf) {
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const int stride = gdk_pixbuf_get_rowstride(pixbuf);
  const guchar* data = gdk_pixbuf_read_pixels(pixbuf);
  Pixels pixels(gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf));
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      const guchar* p = data + y * stride + x * channels;
      const std::uint32_t alpha = channels == 4 ? p[3] : 0xFF;
      pixels.At(x, y) = (alpha << 24) | (p[0] << 16) | (p[1] << 8) | p[2];
    }
  }
  return pixels;
}

struct Sizing {
  std::optional<Size> natural;
  bool tooLarge = false;
};

// Sets the natural size where the loader's own differs, and refuses a picture so large that it
// must be damaged before its pixels are allocated.
void OnSizePrepared(GdkPixbufLoader* loader, int width, int height, gpointer data) {
  auto* sizing = static_cast<Sizing*>(data);
  if (width > formats::kMaxPictureSide || height > formats::kMaxPictureSide) {
    sizing->tooLarge = true;
    gdk_pixbuf_loader_set_size(loader, 1, 1);
  } else if (sizing->natural) {
    gdk_pixbuf_loader_set_size(loader, sizing->natural->cx, sizing->natural->cy);
  }
}

// The loader must take every byte and then find the picture complete.
std::optional<Pixels> Load(const unsigned char* data, std::size_t size, const char* loaderName,
                           std::optional<Size> natural = std::nullopt) {
  std::unique_ptr<GdkPixbufLoader, GObjectUnref> loader(
      gdk_pixbuf_loader_new_with_type(loaderName, nullptr));
  if (!loader) return std::nullopt;
  Sizing sizing{natural};
  g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(OnSizePrepared), &sizing);
  const bool written = gdk_pixbuf_loader_write(loader.get(), data, size, nullptr);
  // A failed write has closed the loader already.
  const bool closed = written && gdk_pixbuf_loader_close(loader.get(), nullptr);
  const GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());
  if (!closed || !pixbuf || sizing.tooLarge) return std::nullopt;
  return FromPixbuf(pixbuf);
}

}  // namespace

std::optional<Pixels> DecodePicture(const unsigned char* data, std::size_t size, PictureKind kind) {
  if (size == 0) return std::nullopt;
  switch (kind) {
    case PictureKind::Bitmap:
      if (!formats::BitmapComplete(data, size)) return std::nullopt;
      return Load(data, size, "bmp");
    case PictureKind::Icon:
      // gdk-pixbuf's icon loader reads only bitmap images; a PNG one is a PNG file.
      if (const auto png = formats::IconPng({reinterpret_cast<const char*>(data), size}))
        return Load(reinterpret_cast<const unsigned char*>(png->data()), png->size(), "png");
      return Load(data, size, "ico");
    case PictureKind::Jpeg:
      if (!formats::JpegComplete(data, size)) return std::nullopt;
      return Load(data, size, "jpeg");
    case PictureKind::Metafile:
    case PictureKind::EnhancedMetafile:
      return posix::DecodeMetafile(data, size, kind);
  }
  return std::nullopt;
}

std::optional<PictureToDraw> DecodePictureToDraw(const unsigned char* data, std::size_t size,
                                                 PictureKind kind) {
  if (kind == PictureKind::Metafile || kind == PictureKind::EnhancedMetafile)
    return posix::DecodeMetafileToDraw(data, size, kind);
  auto pixels = DecodePicture(data, size, kind);
  if (!pixels) return std::nullopt;
  return PictureToDraw{std::move(*pixels), nullptr};
}

}  // namespace backend
