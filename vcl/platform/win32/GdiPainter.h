#pragma once
// The Painter on a GDI DC: exact fills, text in the named fonts, prepared pictures. Callers give
// logical pixels; the DC's surface has scale device pixels to each of them.

#include "vcl/platform/Painter.h"
#include "vcl/platform/win32/WinApi.h"

namespace backend::win32 {

class GdiPainter : public Painter {
 public:
  // Borrows dc. Every clip is further limited to limit, when given: a repaint of part of a
  // window must not reach outside that part.
  explicit GdiPainter(HDC dc, std::optional<Rect> limit = std::nullopt, double scale = 1);
  void SetClip(const std::optional<Rect>& r) override;
  void FillRect(const Rect& r, Rgb color) override;
  void DrawText(int x, int y, std::string_view utf8, const FontSpec& font, Rgb color) override;
  void DrawImage(const NativeImage& image, const Rect& dst,
                 std::optional<Rgb> transparent = std::nullopt) override;
  std::shared_ptr<NativeImage> Snapshot(const Rect& logical) override;

 private:
  Rect Device(const Rect& r) const;

  HDC dc_;
  double scale_;
  std::optional<Rect> limit_;
};

// Rgb (0x00RRGGBB) as GDI's COLORREF (0x00BBGGRR).
inline COLORREF ToColorRef(Rgb color) {
  return RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

}  // namespace backend::win32
