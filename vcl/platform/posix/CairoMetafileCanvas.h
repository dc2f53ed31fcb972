#pragma once
// The metafile players' canvas on a cairo context drawing on an image surface: shapes without
// anti-aliasing, one-pixel lines set pixel by pixel and raster operations worked out on the
// surface's own pixels, as the system's player draws them, and pango text.
#include <cairo.h>

#include "vcl/formats/MetafileCanvas.h"

namespace backend::posix {

class CairoMetafileCanvas : public formats::MetafileCanvas {
 public:
  explicit CairoMetafileCanvas(cairo_t* cr);
  void Fill(const std::vector<formats::Figure>& figures, formats::FillRule rule,
            const formats::Paint& paint) override;
  void Stroke(const std::vector<formats::Figure>& figures,
              const formats::StrokeStyle& style) override;
  double Text(const formats::TextLine& line) override;
  void Image(const Pixels& pixels, formats::PointF topLeft, formats::PointF bottomRight,
             double opacity) override;
  void Compose(const formats::Composition& composition) override;
  void Clip(const std::vector<formats::ClipArea>& areas) override;

 private:
  void SetColor(Rgb color);
  void SetPaint(const formats::Paint& paint);
  void SetGradient(const formats::Gradient& gradient);
  void AddFigures(const std::vector<formats::Figure>& figures);
  cairo_t* cr_;
};

}  // namespace backend::posix
