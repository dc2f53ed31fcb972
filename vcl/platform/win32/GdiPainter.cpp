#include "vcl/platform/win32/GdiPainter.h"

#include "vcl/platform/win32/Dib.h"
#include "vcl/platform/win32/GdiImage.h"
#include "vcl/platform/win32/GdiText.h"

namespace backend::win32 {

GdiPainter::GdiPainter(HDC dc, std::optional<Rect> limit) : dc_(dc), limit_(limit) {
  SetBkMode(dc_, TRANSPARENT);
  SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  SetClip(std::nullopt);
}

void GdiPainter::SetClip(const std::optional<Rect>& r) {
  std::optional<Rect> clip = r;
  if (limit_) clip = clip ? clip->Intersect(*limit_) : *limit_;
  if (!clip) {
    SelectClipRgn(dc_, nullptr);
    return;
  }
  const HRGN region = CreateRectRgn(clip->left, clip->top, clip->right, clip->bottom);
  SelectClipRgn(dc_, region);  // the DC keeps a copy
  DeleteObject(region);
}

void GdiPainter::FillRect(const Rect& r, Rgb color) {
  if (r.Empty()) return;
  const RECT area{r.left, r.top, r.right, r.bottom};  // right and bottom left out, as in Rect
  SetDCBrushColor(dc_, ToColorRef(color));
  ::FillRect(dc_, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void GdiPainter::DrawText(int x, int y, std::string_view utf8, const FontSpec& font, Rgb color) {
  const std::wstring text = LineText(utf8);
  if (text.empty()) return;
  SelectObject(dc_, FontHandle(font));
  SetTextColor(dc_, ToColorRef(color));
  TextOutW(dc_, x, y, text.c_str(), static_cast<int>(text.size()));
}

void GdiPainter::DrawImage(const NativeImage& image, const Rect& dst,
                           std::optional<Rgb> transparent) {
  if (dst.Empty() || image.Width() <= 0 || image.Height() <= 0) return;
  // Every NativeImage of this platform is a GdiImage: CreateNativeImage makes no other kind.
  static_cast<const GdiImage&>(image).Draw(dc_, dst, transparent);
}

std::shared_ptr<NativeImage> GdiPainter::Snapshot(const Rect& r) {
  if (r.Empty()) return nullptr;
  // A control laid out for a size the window has not taken yet lies partly off its surface.
  BITMAP surface{};
  const auto bitmap = static_cast<HBITMAP>(GetCurrentObject(dc_, OBJ_BITMAP));
  if (!GetObjectW(bitmap, sizeof surface, &surface) ||
      Rect{0, 0, surface.bmWidth, surface.bmHeight}.Intersect(r) != r)
    return nullptr;
  const Dib copy(r.Width(), r.Height());
  BitBlt(copy.Dc(), 0, 0, r.Width(), r.Height(), dc_, r.left, r.top, SRCCOPY);
  // GDI leaves the alpha bytes alone: the picture is opaque whatever they hold.
  Pixels pixels(r.Width(), r.Height());
  for (int y = 0; y < r.Height(); ++y) {
    const std::uint32_t* row = copy.Row(y);
    for (int x = 0; x < r.Width(); ++x) pixels.At(x, y) = row[x] | 0xFF000000u;
  }
  return std::make_shared<GdiImage>(std::move(pixels));
}

}  // namespace backend::win32
