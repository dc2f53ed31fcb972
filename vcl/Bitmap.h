#pragma once
// TBitmap: a picture in memory, converted once for drawing and kept; copies share it.
#include <functional>
#include <memory>
#include <string>

#include "vcl/Types.h"
#include "vcl/base/Pixels.h"
#include "vcl/platform/Painter.h"

class TBitmap {
 public:
  TBitmap() = default;
  TBitmap(const TBitmap& other) { Assign(other); }
  TBitmap& operator=(const TBitmap& other) {
    Assign(other);
    return *this;
  }

  int Width() const { return data_->Width(); }
  int Height() const { return data_->Height(); }
  bool Empty() const { return Width() <= 0 || Height() <= 0; }
  // No pixel lets what lies beneath show through.
  bool Opaque() const { return data_->Opaque(); }
  void Assign(const TBitmap& source);
  void SetPixels(backend::Pixels pixels);
  // The picture decode gives, decoded at its first use: a picture of a page not yet shown costs
  // nothing at start-up.
  void SetPixelsLater(std::function<backend::Pixels()> decode);
  // False while a picture given later waits for its first use.
  bool Decoded() const { return data_->Decoded(); }
  const backend::Pixels& Pixels() const { return data_->Get(); }
  // Any picture kind the library reads; the kind comes from the extension. A metafile is drawn
  // on a scaled surface played again at its device size.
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

  // The backend's form of the picture, made at its first use.
  const backend::NativeImage* Native() const { return data_->Native(); }

  std::function<void()> OnChange;

 private:
  void Changed();
  // Shared between copies: pictures are replaced whole, never changed in place. An opaque
  // picture's pixels move to the backend when it is first drawn (a screen-sized background is
  // not held twice) and are read back from there if asked for again.
  class Data {
   public:
    // native, when given, is the backend's picture of those pixels already made (a metafile
    // that plays itself again at each scale).
    explicit Data(backend::Pixels pixels, std::shared_ptr<backend::NativeImage> native = nullptr)
        : pixels_(std::move(pixels)), native_(std::move(native)) {
      Measure();
    }
    explicit Data(std::function<backend::Pixels()> decode) : decode_(std::move(decode)) {}
    const backend::Pixels& Get() const;
    int Width() const { return Decode().width_; }
    int Height() const { return Decode().height_; }
    bool Opaque() const { return Decode().opaque_; }
    std::uint32_t BottomLeft() const { return Decode().bottomLeft_; }
    const backend::NativeImage* Native() const;
    bool Decoded() const { return !decode_; }

   private:
    const Data& Decode() const;
    void Measure() const;

    mutable std::function<backend::Pixels()> decode_;
    mutable backend::Pixels pixels_;
    mutable int width_ = 0, height_ = 0;
    mutable bool opaque_ = false;
    mutable std::uint32_t bottomLeft_ = 0;
    mutable std::shared_ptr<backend::NativeImage> native_;
  };
  std::shared_ptr<const Data> data_ = std::make_shared<const Data>(backend::Pixels{});
  bool transparent_ = false;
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
