#include "vcl/formats/MetafileCheck.h"

#include "vcl/formats/EmfPlayer.h"
#include "vcl/formats/WmfPlayer.h"

namespace formats {
namespace {

class NoCanvas : public MetafileCanvas {
 public:
  void Fill(const std::vector<Figure>&, FillRule, const Paint&) override {}
  void Stroke(const std::vector<Figure>&, const StrokeStyle&) override {}
  double Text(const TextLine&) override { return 0; }
  void Image(const backend::Pixels&, PointF, PointF, double) override {}
  void Compose(const Composition&) override {}
  void Clip(const std::vector<ClipArea>&) override {}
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
