#include "vcl/Bitmap.h"

#include <algorithm>

#include "vcl/PictureLoader.h"
#include "vcl/platform/Drawing.h"

void TBitmap::Changed() {
  if (OnChange) OnChange();
}

void TBitmap::Assign(const TBitmap& source) {
  if (&source == this) return;
  data_ = source.data_;
  transparent_ = source.transparent_;
  if (OnChange) OnChange();
}

void TBitmap::SetPixels(backend::Pixels pixels) {
  data_ = std::make_shared<const Data>(std::move(pixels));
  Changed();
}

void TBitmap::SetPixelsLater(std::function<backend::Pixels()> decode) {
  data_ = std::make_shared<const Data>(std::move(decode));
  Changed();
}

const TBitmap::Data& TBitmap::Data::Decode() const {
  if (decode_) {
    pixels_ = decode_();
    decode_ = nullptr;
    Measure();
  }
  return *this;
}

void TBitmap::Data::Measure() const {
  if (pixels_.Empty()) return;
  width_ = pixels_.width;
  height_ = pixels_.height;
  opaque_ = std::all_of(pixels_.argb.begin(), pixels_.argb.end(),
                        [](std::uint32_t argb) { return argb >> 24 == 0xFF; });
  bottomLeft_ = pixels_.At(0, height_ - 1);
}

const backend::Pixels& TBitmap::Data::Get() const {
  Decode();
  if (pixels_.Empty() && native_) pixels_ = native_->Read();
  return pixels_;
}

const backend::NativeImage* TBitmap::Data::Native() const {
  Decode();
  if (native_ || width_ <= 0 || height_ <= 0) return native_.get();
  if (opaque_) {
    native_ = backend::CreateNativeImage(std::move(pixels_));
    pixels_ = {};
  } else {
    native_ = backend::CreateNativeImage(pixels_);
  }
  return native_.get();
}

void TBitmap::LoadFromFile(const std::string& path) {
  backend::PictureToDraw picture = LoadPictureFileToDraw(path);
  data_ = std::make_shared<const Data>(std::move(picture.pixels), std::move(picture.scalable));
  Changed();
}

void TBitmap::SetTransparent(bool v) {
  if (transparent_ == v) return;
  transparent_ = v;
  if (OnChange) OnChange();
}

TColor TBitmap::TransparentColor() const {
  if (Empty()) return clNone;
  const std::uint32_t p = data_->BottomLeft();
  return static_cast<TColor>(((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF));
}
