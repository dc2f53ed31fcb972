#pragma once
// What the desktop's window manager draws around a window, asked before any window is shown.
#include <SDL.h>

#include <optional>

namespace backend::posix {

struct FrameExtents {
  int left = 0, right = 0, top = 0, bottom = 0;
};

struct WindowFrames {
  FrameExtents normal, maximized;
};

// The frames the window manager would give `probe` (a hidden window of the style asked about),
// restored and maximised. Empty without a window manager, which draws no frame and maximises
// nothing, or when it does not answer.
std::optional<WindowFrames> AskWindowFrames(SDL_Window* probe);

}  // namespace backend::posix
