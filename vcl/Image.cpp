#include "vcl/Image.h"

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(0, 0, 105, 105);
  picture_.Bitmap().OnChange = [this] { PictureChanged(); };
}

void TImage::SetStretch(bool v) {
  stretch_ = v;
  Invalidate();
}

void TImage::SetAutoSize(bool v) {
  autoSize_ = v;
  PictureChanged();
}

void TImage::PictureChanged() {
  if (autoSize_ && picture_.Width() > 0 && picture_.Height() > 0)
    SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
  Invalidate();
}

bool TImage::Opaque() const {
  const TBitmap& b = picture_.Bitmap();
  if (b.Empty() || b.Transparent() || !b.Opaque()) return false;
  return stretch_ || (b.Width() >= Width() && b.Height() >= Height());
}

void TImage::Paint() {
  const TBitmap& b = picture_.Bitmap();
  if (b.Empty()) return;
  if (stretch_)
    Canvas()->StretchDraw(ClientRect(), b);
  else
    Canvas()->Draw(0, 0, b);
}
