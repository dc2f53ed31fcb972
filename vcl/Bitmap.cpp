#include "Bitmap.h"

#include "PictureLoader.h"
#include "platform/Drawing.h"

void TBitmap::Changed() {
  native_.reset();
  if (OnChange) OnChange();
}

void TBitmap::Assign(const TBitmap& source) {
  if (&source == this) return;
  pixels_ = source.pixels_;
  transparent_ = source.transparent_;
  native_ = source.native_;
  if (OnChange) OnChange();
}

void TBitmap::SetPixels(backend::Pixels pixels) {
  pixels_ = std::make_shared<const backend::Pixels>(std::move(pixels));
  Changed();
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
  const std::uint32_t p = pixels_->At(0, pixels_->height - 1);
  return static_cast<TColor>(((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF));
}

const backend::NativeImage* TBitmap::Native() const {
  if (Empty()) return nullptr;
  if (!native_) native_ = backend::CreateNativeImage(*pixels_);
  return native_.get();
}
