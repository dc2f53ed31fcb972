#include "Bitmap.h"

#include "PictureLoader.h"
#include "platform/Drawing.h"

void TBitmap::Changed() {
  native_.reset();
  if (OnChange) OnChange();
}

void TBitmap::Assign(const TBitmap& source) {
  if (&source == this) return;
  data_ = source.data_;
  transparent_ = source.transparent_;
  native_ = source.native_;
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

const backend::Pixels& TBitmap::Data::Get() const {
  if (decode_) {
    pixels_ = decode_();
    decode_ = nullptr;
  }
  return pixels_;
}

void TBitmap::LoadFromFile(const std::string& path) {
  SetPixels(LoadPictureFile(path));
}

void TBitmap::SetTransparent(bool v) {
  if (transparent_ == v) return;
  transparent_ = v;
  if (OnChange) OnChange();
}

TColor TBitmap::TransparentColor() const {
  if (Empty()) return clNone;
  const backend::Pixels& pixels = Pixels();
  const std::uint32_t p = pixels.At(0, pixels.height - 1);
  return static_cast<TColor>(((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF));
}

const backend::NativeImage* TBitmap::Native() const {
  if (Empty()) return nullptr;
  if (!native_) native_ = backend::CreateNativeImage(Pixels());
  return native_.get();
}
