#pragma once
// TBitmap: a picture in memory, converted once for drawing and kept; copies share it.
#include <functional>
#include <memory>
#include <string>

#include "Types.h"
#include "platform/Painter.h"
#include "platform/Pixels.h"

class TBitmap {
 public:
  TBitmap() = default;
  TBitmap(const TBitmap& other) { Assign(other); }
  TBitmap& operator=(const TBitmap& other) {
    Assign(other);
    return *this;
  }

  int Width() const { return pixels_->width; }
  int Height() const { return pixels_->height; }
  bool Empty() const { return pixels_->Empty(); }
  void Assign(const TBitmap& source);
  void SetPixels(backend::Pixels pixels);
  const backend::Pixels& Pixels() const { return *pixels_; }
  // Any picture kind the library reads; the kind comes from the extension.
  void LoadFromFile(const std::string& path);

  // With Transparent, drawing leaves out TransparentColor, which by default is the colour of
  // the bottom-left pixel.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);
  TColor TransparentColor() const;

  // The backend's form of the picture, made at the first use after a change.
  const backend::NativeImage* Native() const;

  std::function<void()> OnChange;

 private:
  void Changed();
  // Shared between copies: pictures are replaced whole, never changed in place.
  std::shared_ptr<const backend::Pixels> pixels_ = std::make_shared<const backend::Pixels>();
  bool transparent_ = false;
  mutable std::shared_ptr<backend::NativeImage> native_;
};

// TPicture: what a TImage shows.
class TPicture {
 public:
  TBitmap& Bitmap() { return bitmap_; }
  const TBitmap& Bitmap() const { return bitmap_; }
  int Width() const { return bitmap_.Width(); }
  int Height() const { return bitmap_.Height(); }
  void LoadFromFile(const std::string& path) { bitmap_.LoadFromFile(path); }
  void Assign(const TBitmap& source) { bitmap_.Assign(source); }

 private:
  TBitmap bitmap_;
};
