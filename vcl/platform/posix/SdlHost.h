#pragma once
// A form's window: one SDL window whose surface the cairo painter draws on directly. The form
// sees logical pixels only (sizes, positions, the mouse, what is invalid); the window and its
// surface have the desktop's scale of device pixels to each of them.
#include <SDL.h>

#include <optional>

#include "vcl/platform/Backend.h"
#include "vcl/platform/posix/CairoPainter.h"
#include "vcl/platform/posix/CairoPixels.h"
#include "vcl/platform/posix/DirtyRegion.h"

namespace backend::posix {

class SdlBackend;

class SdlHost : public WindowHost {
 public:
  SdlHost(SdlBackend& backend, WindowEvents& events, const WindowStyle& style);
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  void SetCaption(const std::string& caption) override;
  void SetCursor(Cursor cursor) override;
  void SetIcon(const Pixels& icon) override;
  void SetClientBounds(const Rect& screenRect) override;
  Size ClientSize() const override { return size_; }
  void SetRestoreBounds(const Rect& screenRect) override { restore_ = screenRect; }
  void Show(bool maximized) override;
  void Hide() override;
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  void Invalidate(const Rect& r) override;
  void Update() override;
  Painter& BeginDirect() override;
  void EndDirect(const Rect& touched) override;

  Uint32 Id() const { return SDL_GetWindowID(window_); }
  bool NeedsPaint() const { return visible_ && !dirty_.Empty(); }
  // One event for this window. The form's handler may destroy this host (a click that closes
  // the form): nothing of it is touched after the handler is called.
  void Handle(const SDL_Event& event, unsigned heldButtons);

 private:
  // The window's pixels wrapped for cairo, for the time of one paint.
  struct Target {
    SDL_Surface* window;
    SDL_Surface* pixels;  // the window's surface, or the shadow
    SurfacePtr surface;
    ContextPtr cr;
  };
  Target OpenTarget();
  // Paints what is invalid into the target, and says where.
  std::vector<Rect> PaintDirty(const Target& target);
  // Shows the device pixels of the logical rectangles rects.
  void Present(const Target& target, const std::vector<Rect>& rects);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void InvalidateAll() { Invalidate({0, 0, size_.cx, size_.cy}); }
  // Puts the client area's corner at left, top of the screen, in device pixels.
  void PlaceClient(int left, int top);

  SdlBackend& backend_;
  WindowEvents& events_;
  WindowStyle style_;
  double scale_;
  std::optional<Rect> restore_;
  SDL_Window* window_ = nullptr;
  // Used only when the window's surface is not in cairo's 32-bit layout (a 16-bit display).
  SDL_Surface* shadow_ = nullptr;
  Size size_{320, 240};  // logical
  Cursor cursor_ = Cursor::Arrow;
  bool visible_ = false, enabled_ = true, mapped_ = false;
  DirtyRegion dirty_;
  std::optional<Target> direct_;
  std::optional<CairoPainter> directPainter_;
};

}  // namespace backend::posix
