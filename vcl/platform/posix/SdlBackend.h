#pragma once
// The window backend of Linux: SDL2 windows and events, drawn with cairo and pango.
#include <SDL.h>

#include <array>
#include <unordered_map>

#include "../Backend.h"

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
  // The mouse pointer is one for the whole display: the window under it sets it.
  void ShowCursor(Cursor cursor);

 private:
  // SDL starts on first need: a program that fails before showing a window pays nothing.
  void StartVideo();
  void Dispatch(const SDL_Event& event);
  void PaintPending();

  bool started_ = false;
  std::unordered_map<Uint32, SdlHost*> hosts_;
  std::array<SDL_Cursor*, 4> cursors_{};
  Cursor shown_ = Cursor::Arrow;
  Uint32 heldButtons_ = 0;
};

}  // namespace backend::posix
