#include "vcl/formats/MetafileCheck.h"

#include "vcl/formats/EmfPlayer.h"
#include "vcl/formats/WmfPlayer.h"

namespace formats {
namespace {

class NoCanvas : public MetafileCanvas {
 public:
  void Fill(const std::vector<Figure>&, FillRule, backend::Rgb) override {}
  void Stroke(const std::vector<Figure>&, const StrokeStyle&) override {}
  void Text(const TextLine&) override {}
  void Image(const backend::Pixels&, PointF, PointF) override {}
};

}  // namespace

bool WmfPlaysWhole(const WmfFile& wmf) {
  NoCanvas canvas;
  return PlayWmf(wmf, canvas);
}

bool EmfPlaysWhole(const EmfFile& emf) {
  NoCanvas canvas;
  return PlayEmf(emf, canvas);
}

}  // namespace formats
