#pragma once
// What a backend draws with: a surface in pixels, already offset and clipped by the caller.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "vcl/base/Geometry.h"
#include "vcl/base/Pixels.h"

namespace backend {

// A font as Windows describes it: a negative height is the character height in pixels, a
// positive one the cell height (ascent + descent).
struct FontSpec {
  std::string name = "MS Sans Serif";
  int height = -11;
  bool bold = false, italic = false, underline = false, strikeout = false;
  bool operator==(const FontSpec&) const = default;
};

// For the caches of fonts made from a FontSpec.
struct FontSpecHash {
  std::size_t operator()(const FontSpec& font) const {
    const unsigned flags = (font.bold ? 1u : 0u) | (font.italic ? 2u : 0u) |
                           (font.underline ? 4u : 0u) | (font.strikeout ? 8u : 0u);
    return std::hash<std::string>()(font.name) ^ (std::hash<int>()(font.height) * 31) ^
           (flags << 24);
  }
};

// A picture converted once into the backend's own form, so that drawing it is cheap.
class NativeImage {
 public:
  virtual ~NativeImage() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Every pixel fully opaque: the picture read back is then exactly the one given.
  virtual bool Opaque() const = 0;
  virtual Pixels Read() const = 0;
  // One pixel, 0xAARRGGBB with straight alpha, without reading the rest back.
  virtual std::uint32_t At(int x, int y) const = 0;
};

class Painter {
 public:
  virtual ~Painter() = default;
  // Limits every later call to r (surface coordinates); an empty optional removes the limit.
  virtual void SetClip(const std::optional<Rect>& r) = 0;
  virtual void FillRect(const Rect& r, Rgb color) = 0;
  // Text with its top-left corner at (x, y), drawn over what is there.
  virtual void DrawText(int x, int y, std::string_view utf8, const FontSpec& font, Rgb color) = 0;
  // The picture scaled to dst; pixels of the transparent colour are left out.
  virtual void DrawImage(const NativeImage& image, const Rect& dst,
                         std::optional<Rgb> transparent = std::nullopt) = 0;
  // An opaque picture of r as the surface shows it now; null where the surface cannot be read or
  // r is not all on it.
  virtual std::shared_ptr<NativeImage> Snapshot(const Rect& r) {
    (void)r;
    return nullptr;
  }
};

}  // namespace backend
