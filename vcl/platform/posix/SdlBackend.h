#pragma once
// The window backend of Linux: SDL2 windows and events, drawn with cairo and pango.
#include <SDL.h>

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "vcl/platform/Backend.h"
#include "vcl/platform/posix/WindowFrames.h"

namespace backend::posix {

class SdlHost;

class SdlBackend : public Backend {
 public:
  SdlBackend() = default;
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  std::unique_ptr<WindowHost> CreateHost(WindowEvents& events, const WindowStyle& style) override;
  Rect WorkArea() override;
  Size MaximizedClientSize(const WindowStyle& style) override;
  void ProcessMessages() override;
  void WaitMessage() override;

  void Register(SdlHost& host);
  void Forget(SdlHost& host);
  void Shown(SdlHost& host);
  void Hidden(SdlHost& host);
  // The window a modal one is opened from: the last one shown, as the active one on Windows.
  SDL_Window* ModalOwner() const;
  // What the window manager draws around windows of this style, in device pixels; empty without
  // one.
  const std::optional<WindowFrames>& Frames(const WindowStyle& style);
  // The mouse pointer is one for the whole display: the window under it sets it.
  void ShowCursor(Cursor cursor);
  // Device pixels to a logical one: the desktop's scale, read as the display starts.
  double Scale() const { return scale_; }

 private:
  // SDL starts on first need: a program that fails before showing a window pays nothing.
  void StartVideo();
  // The screen's area not taken by panels, in device pixels.
  Rect DeviceWorkArea();
  void Dispatch(const SDL_Event& event);
  void PaintPending();

  bool started_ = false;
  std::string noDisplay_;  // why the display could not be opened
  double scale_ = 1;
  std::unordered_map<Uint32, SdlHost*> hosts_;
  std::vector<Uint32> shown_;  // oldest first
  std::array<SDL_Cursor*, 4> cursors_{};
  Cursor cursorShown_ = Cursor::Arrow;
  Uint32 heldButtons_ = 0;
  // Asked once per style, sizeable or not.
  std::array<std::optional<std::optional<WindowFrames>>, 2> frames_;
};

}  // namespace backend::posix
