#include "vcl/platform/win32/GdiPainter.h"

#include "vcl/base/DeviceScale.h"
#include "vcl/platform/win32/Dib.h"
#include "vcl/platform/win32/GdiImage.h"
#include "vcl/platform/win32/GdiText.h"

namespace backend::win32 {

GdiPainter::GdiPainter(HDC dc, std::optional<Rect> limit, double scale)
    : dc_(dc), scale_(scale), limit_(limit) {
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
  const Rect device = Device(*clip);
  const HRGN region = CreateRectRgn(device.left, device.top, device.right, device.bottom);
  SelectClipRgn(dc_, region);  // the DC keeps a copy
  DeleteObject(region);
}

Rect GdiPainter::Device(const Rect& r) const {
  return ToDevice(r, scale_);
}

void GdiPainter::FillRect(const Rect& r, Rgb color) {
  if (r.Empty()) return;
  const Rect d = Device(r);
  const RECT area{d.left, d.top, d.right, d.bottom};  // right and bottom left out, as in Rect
  SetDCBrushColor(dc_, ToColorRef(color));
  ::FillRect(dc_, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void GdiPainter::DrawText(int x, int y, std::string_view utf8, const FontSpec& font, Rgb color) {
  const std::wstring text = LineText(utf8);
  if (text.empty()) return;
  SelectObject(dc_, FontHandle(font, scale_));
  SetTextColor(dc_, ToColorRef(color));
  const int length = static_cast<int>(text.size());
  if (scale_ == 1) {
    TextOutW(dc_, x, y, text.c_str(), length);
    return;
  }
  // Laid out in logical pixels, as it was measured, but its glyphs drawn at the device size from
  // a corner on a whole device pixel.
  const std::vector<INT> advances = DeviceAdvances(text, font, scale_);
  ExtTextOutW(dc_, ToDevice(x, scale_), ToDevice(y, scale_), 0, nullptr, text.c_str(), length,
              advances.data());
}

void GdiPainter::DrawImage(const NativeImage& image, const Rect& dst,
                           std::optional<Rgb> transparent) {
  const Rect device = Device(dst);
  if (device.Empty() || image.Width() <= 0 || image.Height() <= 0) return;
  // Every NativeImage of this platform is a GdiImage: CreateNativeImage and the picture decoder
  // make no other kind.
  const auto& given = static_cast<const GdiImage&>(image);
  // At scale 1 every picture is drawn from its pixels, as a plain 96-dpi program draws it; at
  // another, resampled once from its source, or a metafile played again at the device size.
  if (scale_ == 1) {
    given.Draw(dc_, device, transparent, false);
    return;
  }
  given.AtDeviceSize({device.Width(), device.Height()}).Draw(dc_, device, transparent, true);
}

// The picture holds device pixels: drawn back over r it is copied pixel for pixel.
std::shared_ptr<NativeImage> GdiPainter::Snapshot(const Rect& logical) {
  const Rect r = Device(logical);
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
