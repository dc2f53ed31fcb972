/*
 * Reads the held modifier keys and mouse buttons into one set of flags, and separately turns a
 * button message into a button and a direction. The window's message handler tries the second
 * first and sends the flags along with the event.
 */
#include "vcl/platform/win32/Win32Input.h"

namespace backend::win32 {

unsigned ShiftState() {
  // The high bit means held, which makes the result negative; the low toggle bit does not count.
  const auto held = [](int key) { return GetKeyState(key) < 0; };
  return (held(VK_SHIFT) ? kShift : 0u) | (held(VK_MENU) ? kAlt : 0u) |
         (held(VK_CONTROL) ? kCtrl : 0u) | (held(VK_LBUTTON) ? kLeft : 0u) |
         (held(VK_RBUTTON) ? kRight : 0u) | (held(VK_MBUTTON) ? kMiddle : 0u);
}

std::optional<MouseInput> MouseButtonOf(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
      return MouseInput{MouseButton::Left, true};
    case WM_LBUTTONUP:
      return MouseInput{MouseButton::Left, false};
    case WM_RBUTTONDOWN:
      return MouseInput{MouseButton::Right, true};
    case WM_RBUTTONUP:
      return MouseInput{MouseButton::Right, false};
    case WM_MBUTTONDOWN:
      return MouseInput{MouseButton::Middle, true};
    case WM_MBUTTONUP:
      return MouseInput{MouseButton::Middle, false};
    default:
      return std::nullopt;
  }
}

}  // namespace backend::win32
