// The floor a repaint is compared with: cairo alone on an image of the window's size, filling the
// same area (and copying it from a picture already at that size), with nothing of ours around it.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include "bench/PaintArea.h"

namespace {

using namespace bench;

// An opaque image like the offscreen window's, with the painter's own settings.
class Target {
 public:
  Target()
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kClientWidth, kClientHeight)),
        cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  }
  ~Target() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  cairo_t* Context() { return cr_; }

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

struct Area {
  int left, top, width, height;
};

// The button's square, or the whole client: the benchmark's arguments give the size.
Area AreaOf(const benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  if (width == kClientWidth && height == kClientHeight) return {0, 0, width, height};
  return {kButtonLeft, kButtonTop, width, height};
}

void BothAreas(benchmark::internal::Benchmark* b) {
  b->ArgNames({"w", "h"})
      ->Args({kButtonSide, kButtonSide})
      ->Args({2 * kButtonSide, 2 * kButtonSide})  // the button's device pixels at 200 %
      ->Args({kClientWidth, kClientHeight})
      ->Unit(benchmark::kMicrosecond);
}

void CountArea(benchmark::State& state, const Area& a) {
  state.SetItemsProcessed(state.iterations() * a.width * a.height);
  state.counters["painted_px"] = a.width * a.height;
}

void BM_CairoFillFloor(benchmark::State& state) {
  const Area a = AreaOf(state);
  Target target;
  cairo_t* cr = target.Context();
  bool dark = false;
  for (auto _ : state) {
    // A different colour each time, as a hover alternates two pictures.
    dark = !dark;
    cairo_set_source_rgb(cr, dark ? 0.2 : 0.8, 0.5, 0.25);
    cairo_rectangle(cr, a.left, a.top, a.width, a.height);
    cairo_fill(cr);
  }
  CountArea(state, a);
}
BENCHMARK(BM_CairoFillFloor)->Apply(BothAreas);

void BM_CairoCopyFloor(benchmark::State& state) {
  const Area a = AreaOf(state);
  Target target;
  cairo_t* cr = target.Context();
  // Opaque, in the format an opaque picture is kept in: drawing it is a plain copy.
  cairo_surface_t* picture =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, kClientWidth, kClientHeight);
  cairo_t* fill = cairo_create(picture);
  cairo_set_source_rgb(fill, 0.3, 0.6, 0.9);
  cairo_paint(fill);
  cairo_destroy(fill);
  for (auto _ : state) {
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, a.left, a.top, a.width, a.height);
    cairo_fill(cr);
  }
  cairo_surface_destroy(picture);
  CountArea(state, a);
}
BENCHMARK(BM_CairoCopyFloor)->Apply(BothAreas);

}  // namespace
