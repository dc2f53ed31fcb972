#pragma once
// The metafile players' canvas on a cairo context: shapes without anti-aliasing, as the system's
// player draws them, and pango text.
#include <cairo.h>

#include "vcl/formats/MetafileCanvas.h"

namespace backend::posix {

class CairoMetafileCanvas : public formats::MetafileCanvas {
 public:
  explicit CairoMetafileCanvas(cairo_t* cr);
  void Fill(const std::vector<formats::Figure>& figures, formats::FillRule rule,
            Rgb color) override;
  void Stroke(const std::vector<formats::Figure>& figures,
              const formats::StrokeStyle& style) override;
  void Text(const formats::TextLine& line) override;
  void Image(const Pixels& pixels, formats::PointF topLeft, formats::PointF bottomRight) override;

 private:
  void SetColor(Rgb color);
  void AddFigures(const std::vector<formats::Figure>& figures);
  cairo_t* cr_;
};

}  // namespace backend::posix
