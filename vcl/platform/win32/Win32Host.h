#pragma once
// A form's window: one Win32 window painted through a back buffer, so that a repaint of part of
// it never shows half-drawn controls, and that it appears with its first frame finished. The form
// sees logical pixels only (sizes, positions, the mouse, what is invalid); the window and its back
// buffer have its DPI's scale of device pixels to each of them.

#include <memory>
#include <optional>

#include "vcl/platform/Backend.h"
#include "vcl/platform/win32/Dib.h"
#include "vcl/platform/win32/GdiPainter.h"
#include "vcl/platform/win32/WinApi.h"

namespace backend::win32 {

class Win32Host : public WindowHost {
 public:
  Win32Host(WindowEvents& events, const WindowStyle& style);
  ~Win32Host() override;
  Win32Host(const Win32Host&) = delete;
  Win32Host& operator=(const Win32Host&) = delete;

  void SetCaption(const std::string& caption) override;
  void SetCursor(Cursor cursor) override;
  void SetIcon(const Pixels& icon) override;
  void SetClientBounds(const Rect& screenRect) override;
  Size ClientSize() const override;
  void SetRestoreBounds(const Rect& screenRect) override { restore_ = screenRect; }
  void Show(bool maximized) override;
  void Hide() override;
  void SetEnabled(bool enabled) override;
  void Invalidate(const Rect& r) override;
  void Update() override;
  Painter& BeginDirect() override;
  void EndDirect(const Rect& touched) override;

  HWND Window() const { return window_; }
  // The window's messages, from its creation on. The form's handlers may destroy this host (a
  // click that closes the form): nothing of it is touched after a handler is called.
  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  Dib& BackBuffer();
  void PaintAhead();
  void Paint();
  // The window was moved to a screen of another DPI: Windows suggests its new outer bounds.
  void DpiChanged(UINT dpi, const RECT& suggested);
  // The client area now has that size in device pixels: news to the form if its logical size is.
  void ClientResized(Size device);
  Rect Device(const Rect& logical) const;
  // The outer bounds of the window whose client area is client, in device pixels.
  RECT Framed(const Rect& client) const;

  WindowEvents& events_;
  DWORD style_ = 0;
  HWND window_ = nullptr;
  HICON icon_ = nullptr;
  HCURSOR cursor_ = nullptr;
  double scale_ = 1;  // device pixels to a logical one
  Size size_;         // the logical client size the form knows
  std::optional<Rect> restore_;
  bool created_ = false, tracking_ = false;
  std::unique_ptr<Dib> backBuffer_;
  // The client size of a whole frame in the back buffer that nothing has invalidated since it
  // was painted: the next paint only shows it.
  std::optional<Size> frameAhead_;
  std::optional<GdiPainter> directPainter_;
};

// Styles of the window of a form, as Windows draws its frame.
DWORD WindowStyleOf(const WindowStyle& style);

}  // namespace backend::win32
