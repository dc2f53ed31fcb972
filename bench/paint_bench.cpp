// Paint timings of a full-screen form offscreen: a whole frame, and the repaint a hover causes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "PaintArea.h"
#include "vcl/Application.h"
#include "vcl/Form.h"
#include "vcl/Image.h"
#include "vcl/Panel.h"
#include "vcl/PictureLoader.h"
#include "vcl/SpeedButton.h"
#include "vcl/platform/offscreen/OffscreenBackend.h"

namespace {

using namespace bench;

TBitmap Asset(const std::string& name) {
  TBitmap bitmap;
  bitmap.SetPixels(LoadPictureFile(std::string(ASSETS_DIR) + "/" + name));
  return bitmap;
}

// The launcher's home page grown to full HD: a stretched background, a row of bevelled panels
// with captions, and a flat picture button.
class Scene {
 public:
  explicit Scene(bool buttonCaption) {
    backend::SetCurrentBackend(std::make_unique<backend::OffscreenBackend>(
        backend::Rect{0, 0, kClientWidth, kClientHeight}));
    app_ = std::make_unique<TApplication>();
    form_ = new TForm(Application);
    form_->SetBorderStyle(bsNone);
    form_->SetBounds(0, 0, kClientWidth, kClientHeight);

    auto* background = new TImage(form_);
    background->SetAlign(alClient);
    background->SetStretch(true);
    background->Picture().Assign(Asset("fond_accueil.bmp"));
    background->SetParent(form_);

    for (int i = 0; i < 6; ++i) {
      auto* panel = new TPanel(form_);
      panel->SetBounds(120 + i * 280, 900, 240, 60);
      panel->SetBevelInner(bvLowered);
      panel->SetCaption("Panneau " + std::to_string(i + 1));
      panel->Font().SetName("Arial");
      panel->Font().SetHeight(-16);
      panel->SetParent(form_);
    }

    button_ = new TSpeedButton(form_);
    button_->SetBounds(kButtonLeft, kButtonTop, kButtonSide, kButtonSide);
    button_->SetFlat(true);
    button_->SetLayout(blGlyphBottom);
    button_->SetGlyph(Asset("glyph_logiciels.bmp"));
    if (buttonCaption) {
      button_->SetCaption("Logiciels");
      button_->Font().SetName("Arial");
      button_->Font().SetHeight(-19);
    }
    button_->SetParent(form_);

    form_->Show();
    Host().Update();
    Host().ClearPaintedAreas();
  }
  ~Scene() {
    app_.reset();
    backend::SetCurrentBackend(nullptr);
  }

  TForm& Form() { return *form_; }
  backend::OffscreenHost& Host() { return *static_cast<backend::OffscreenHost*>(form_->Host()); }
  backend::Rect ButtonArea() const {
    return {kButtonLeft, kButtonTop, kButtonLeft + kButtonSide, kButtonTop + kButtonSide};
  }
  TPoint OnButton() const { return {kButtonLeft + kButtonSide / 2, kButtonTop + kButtonSide / 2}; }
  // Background only, well away from the button and the panels.
  TPoint OffButton() const { return {kButtonLeft - 300, kButtonTop}; }

  // Pixels painted since the last call; a repaint of the whole client counts in fullRepaints.
  long long TakePainted(long long& fullRepaints) {
    long long pixels = 0;
    for (const backend::Rect& r : Host().PaintedAreas()) {
      pixels += static_cast<long long>(r.Width()) * r.Height();
      if (r.Width() == kClientWidth && r.Height() == kClientHeight) ++fullRepaints;
    }
    Host().ClearPaintedAreas();
    return pixels;
  }

  // True when moving the mouse to p repaints the button's area and nothing else.
  bool RepaintsOnlyTheButton(TPoint p) {
    form_->HostMouseMove(p.x, p.y, 0);
    Host().Update();
    const auto& areas = Host().PaintedAreas();
    const bool only = areas.size() == 1 && areas.front() == ButtonArea();
    Host().ClearPaintedAreas();
    return only;
  }

 private:
  std::unique_ptr<TApplication> app_;
  TForm* form_ = nullptr;
  TSpeedButton* button_ = nullptr;
};

void BM_FullPaint(benchmark::State& state) {
  Scene scene(true);
  long long pixels = 0, full = 0;
  for (auto _ : state) {
    scene.Form().InvalidateArea(scene.Form().ClientRect());
    scene.Host().Update();
    pixels += scene.TakePainted(full);
  }
  state.SetItemsProcessed(pixels);
  state.counters["painted_px"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullPaint)->Unit(benchmark::kMillisecond);

// Each iteration moves the mouse onto the button or off it again, and paints what that changed.
void BM_HoverRepaint(benchmark::State& state) {
  Scene scene(state.range(0) != 0);
  if (!scene.RepaintsOnlyTheButton(scene.OnButton()) ||
      !scene.RepaintsOnlyTheButton(scene.OffButton())) {
    state.SkipWithError("a hover repainted more than the button's area");
    return;
  }
  long long pixels = 0, full = 0;
  bool inside = false;
  for (auto _ : state) {
    inside = !inside;
    const TPoint p = inside ? scene.OnButton() : scene.OffButton();
    scene.Form().HostMouseMove(p.x, p.y, 0);
    scene.Host().Update();
    pixels += scene.TakePainted(full);
  }
  if (full > 0) state.SkipWithError("a hover repainted the whole window");
  state.SetItemsProcessed(pixels);
  state.counters["painted_px"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HoverRepaint)->ArgName("caption")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
