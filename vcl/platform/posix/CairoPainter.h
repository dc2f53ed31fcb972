#pragma once
// The Painter on a cairo context: exact pixel fills, pango text, cached pictures. Callers give
// logical pixels; the context's surface has scale device pixels to each of them.
#include <cairo.h>

#include "vcl/platform/Painter.h"

namespace backend::posix {

class CairoPainter : public Painter {
 public:
  // Borrows cr. Every clip is further limited to limit, when given: a repaint of part of a
  // window must not reach outside that part.
  explicit CairoPainter(cairo_t* cr, std::optional<Rect> limit = std::nullopt, double scale = 1);
  void SetClip(const std::optional<Rect>& r) override;
  void FillRect(const Rect& r, Rgb color) override;
  void DrawText(int x, int y, std::string_view utf8, const FontSpec& font, Rgb color) override;
  void DrawImage(const NativeImage& image, const Rect& dst,
                 std::optional<Rgb> transparent = std::nullopt) override;
  std::shared_ptr<NativeImage> Snapshot(const Rect& logical) override;

 private:
  void SetColor(Rgb color);
  Rect Device(const Rect& r) const;
  // Clips change around every canvas call, mostly back to what they were: cairo is told only
  // when something is drawn under a different one.
  void ApplyClip();
  cairo_t* cr_;
  double scale_;
  std::optional<Rect> limit_;
  std::optional<Rect> clip_;
  // The clip cairo has, once it has been given one.
  std::optional<std::optional<Rect>> applied_;
};

}  // namespace backend::posix
