#pragma once
// No window at all: each form paints into an in-memory image. Input comes from tests, which call
// the form's WindowEvents directly. Setting VCL_OFFSCREEN_FRAMES to a folder saves every
// flushed frame there as a PNG.
#include <functional>
#include <vector>

#include "vcl/platform/Backend.h"
#include "vcl/platform/Drawing.h"

namespace backend {

class OffscreenBackend;

class OffscreenHost : public WindowHost {
 public:
  OffscreenHost(OffscreenBackend& owner, WindowEvents& events);
  ~OffscreenHost() override;
  void SetClientBounds(const Rect& screenRect) override;
  Size ClientSize() const override;
  void Show(bool maximized) override;
  void Hide() override { visible_ = false; }
  void Invalidate(const Rect& r) override;
  void Update() override;
  Painter& BeginDirect() override;
  void EndDirect(const Rect& touched) override;
  void SetRestoreBounds(const Rect& screenRect) override { restore_ = screenRect; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  // False while a modal window is above it.
  bool Enabled() const { return enabled_; }

  // Where the client area is on the screen, and where a restore would put the window.
  const Rect& ClientBoundsOnScreen() const { return bounds_; }
  const Rect& RestoreBounds() const { return restore_; }

  // The image as it stands after painting what is pending, in device pixels.
  Pixels Frame();
  // The areas each Update painted, for tests and benchmarks of partial repaint.
  const std::vector<Rect>& PaintedAreas() const { return painted_; }
  void ClearPaintedAreas() { painted_.clear(); }
  // The window this one was made to stay above.
  WindowHost* owner = nullptr;

 private:
  OffscreenBackend& owner_;
  WindowEvents& events_;
  std::unique_ptr<MemorySurface> surface_;
  Rect bounds_;
  Rect restore_;
  Rect dirty_;
  bool visible_ = false, enabled_ = true;
  std::vector<Rect> painted_;
  int frameNumber_ = 0;
};

class OffscreenBackend : public Backend {
 public:
  // The usable area of a screen of that size: all of it less a 28-pixel task bar.
  static Rect WorkAreaOfScreen(int width, int height) { return {0, 0, width, height - 28}; }
  // By default a 1024 x 768 screen. Every size is in logical pixels; the frames hold scale device
  // pixels to each.
  explicit OffscreenBackend(Rect workArea = WorkAreaOfScreen(1024, 768), double scale = 1)
      : workArea_(workArea), scale_(scale) {}
  std::unique_ptr<WindowHost> CreateHost(WindowEvents& events, const WindowStyle& style) override;
  Rect WorkArea() override { return workArea_; }
  Size MaximizedClientSize(const WindowStyle& style) override;
  void ProcessMessages() override;
  // Nothing can arrive offscreen: a loop that waits here would wait for ever.
  void WaitMessage() override;
  void SetWorkArea(Rect r) { workArea_ = r; }
  double Scale() const { return scale_; }
  void Forget(OffscreenHost* host);

 private:
  Rect workArea_;
  double scale_;
  std::vector<OffscreenHost*> hosts_;
};

}  // namespace backend
