#pragma once
// Win32's input words turned into the library's: the key codes are Windows' own already.

#include <optional>

#include "vcl/platform/Backend.h"
#include "vcl/platform/win32/WinApi.h"

namespace backend::win32 {

// kShift, kAlt and kCtrl as the keyboard stands for the message being handled, with the held
// mouse buttons.
unsigned ShiftState();

struct MouseInput {
  MouseButton button;
  bool down;
};
// The button and direction of a button message; nullopt for any other message.
std::optional<MouseInput> MouseButtonOf(UINT message);

}  // namespace backend::win32
