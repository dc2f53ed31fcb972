#pragma once
// The metafile players' canvas on a GDI device context: what our players draw, drawn by the
// system's own rasteriser, so that their logic can be held to the system's player pixel for pixel
// (the same record through both lands on the same pixels). The device's mapping is left as it is:
// the players' pixels are its units.
#include "vcl/formats/MetafileCanvas.h"
#include "vcl/platform/win32/WinApi.h"

namespace backend::win32 {

class GdiMetafileCanvas : public formats::MetafileCanvas {
 public:
  explicit GdiMetafileCanvas(HDC dc);
  ~GdiMetafileCanvas() override;
  GdiMetafileCanvas(const GdiMetafileCanvas&) = delete;
  GdiMetafileCanvas& operator=(const GdiMetafileCanvas&) = delete;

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
  HDC dc_;
  int saved_;
};

}  // namespace backend::win32
