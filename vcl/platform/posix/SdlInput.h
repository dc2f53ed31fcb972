#pragma once
// SDL's input vocabulary turned into the Windows one the library speaks.
#include <SDL.h>

#include <optional>

#include "vcl/platform/Backend.h"

namespace backend::posix {

// The Windows virtual-key code of a key, if the library has a use for it.
std::optional<int> VirtualKey(SDL_Keycode key);
// kShift, kAlt and kCtrl from SDL's modifier state.
unsigned ModifierFlags(Uint16 modifiers);
// kLeft, kRight and kMiddle from SDL's mask of held mouse buttons.
unsigned ButtonFlags(Uint32 buttonMask);
std::optional<MouseButton> ButtonOf(Uint8 sdlButton);
// The window an event is for, for the events the library handles.
std::optional<Uint32> WindowOf(const SDL_Event& event);

}  // namespace backend::posix
