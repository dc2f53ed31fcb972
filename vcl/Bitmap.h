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

  int Width() const { return Pixels().width; }
  int Height() const { return Pixels().height; }
  bool Empty() const { return Pixels().Empty(); }
  void Assign(const TBitmap& source);
  void SetPixels(backend::Pixels pixels);
  // The picture decode gives, decoded at its first use: a picture of a page not yet shown costs
  // nothing at start-up.
  void SetPixelsLater(std::function<backend::Pixels()> decode);
  const backend::Pixels& Pixels() const { return data_->Get(); }
  // Any picture kind the library reads; the kind comes from the extension.
  void LoadFromFile(const std::string& path);

  // With Transparent, drawing leaves out TransparentColor, which by default is the colour of
  // the bottom-left pixel.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);
  TColor TransparentColor() const;

  // True when both hold one picture, set once and copied, and draw it alike.
  bool SamePicture(const TBitmap& other) const {
    return data_ == other.data_ && transparent_ == other.transparent_;
  }

  // The backend's form of the picture, made at the first use after a change.
  const backend::NativeImage* Native() const;

  std::function<void()> OnChange;

 private:
  void Changed();
  // Shared between copies: pictures are replaced whole, never changed in place.
  class Data {
   public:
    explicit Data(backend::Pixels pixels) : pixels_(std::move(pixels)) {}
    explicit Data(std::function<backend::Pixels()> decode) : decode_(std::move(decode)) {}
    const backend::Pixels& Get() const;

   private:
    mutable std::function<backend::Pixels()> decode_;
    mutable backend::Pixels pixels_;
  };
  std::shared_ptr<const Data> data_ = std::make_shared<const Data>(backend::Pixels{});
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
