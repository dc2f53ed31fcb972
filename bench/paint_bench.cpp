// Paint timings of a full-screen form offscreen: a whole frame, and the repaint a hover causes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/PaintArea.h"
#include "launcher/OsciliaInstall.h"
#include "vcl/Application.h"
#include "vcl/platform/offscreen/OffscreenBackend.h"

namespace {

using namespace bench;

// The launcher itself on the demo medium, maximised to full HD: its home page, a stretched
// background under picture buttons that swap their glyph and caption colour under the mouse. The
// measured button is "Logiciels", with its caption or (as the card page's picture buttons are)
// glyph only, on a screen of 96 dpi or of twice as many device pixels (a 200 % desktop).
class Scene {
 public:
  Scene(bool buttonCaption, double scale) {
    // The offscreen window's caption takes 19 pixels of the usable screen.
    backend::SetCurrentBackend(std::make_unique<backend::OffscreenBackend>(
        backend::Rect{0, 0, kClientWidth, kClientHeight + 19}, scale));
    app_ = std::make_unique<TApplication>();
    Application->SetExeName(std::string(DEMO_MEDIUM_DIR) + "/Install");
    Application->CreateForm(form_);
    if (!buttonCaption) form_->BoutonLogiciels->SetCaption("");
    form_->Show();
    Host().Update();
    Host().ClearPaintedAreas();
  }
  // Whether the launcher laid the page out as the floor benchmarks assume.
  bool AsMeasured() const {
    return form_->ClientWidth() == kClientWidth && form_->ClientHeight() == kClientHeight &&
           form_->BoutonLogiciels->FormOrigin() == TPoint{kButtonLeft, kButtonTop} &&
           form_->BoutonLogiciels->Width() == kButtonSide &&
           form_->BoutonLogiciels->Height() == kButtonSide;
  }
  ~Scene() {
    app_.reset();
    backend::SetCurrentBackend(nullptr);
  }

  TForm& Form() { return *form_; }
  // The button draws itself with one copy of a kept face while it hides what lies under it.
  bool ButtonFromItsFace() const { return form_->BoutonLogiciels->Opaque(); }
  backend::OffscreenHost& Host() { return *static_cast<backend::OffscreenHost*>(form_->Host()); }
  backend::Rect ButtonArea() const {
    return {kButtonLeft, kButtonTop, kButtonLeft + kButtonSide, kButtonTop + kButtonSide};
  }
  TPoint OnButton() const { return {kButtonLeft + kButtonSide / 2, kButtonTop + kButtonSide / 2}; }
  // Background only, well away from the buttons.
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
  TFicheInstall* form_ = nullptr;
};

void BM_FullPaint(benchmark::State& state) {
  Scene scene(true, 1);
  if (!scene.AsMeasured()) {
    state.SkipWithError("the launcher's page is not laid out as measured");
    return;
  }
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
// Areas are logical: at scale 2 each covers four times the device pixels.
void BM_HoverRepaint(benchmark::State& state) {
  Scene scene(state.range(0) != 0, static_cast<double>(state.range(1)));
  if (!scene.AsMeasured()) {
    state.SkipWithError("the launcher's page is not laid out as measured");
    return;
  }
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
  if (!scene.ButtonFromItsFace()) state.SkipWithError("the button is not drawn from a kept face");
  state.SetItemsProcessed(pixels);
  state.counters["painted_px"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HoverRepaint)
    ->ArgNames({"caption", "scale"})
    ->ArgsProduct({{0, 1}, {1, 2}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
