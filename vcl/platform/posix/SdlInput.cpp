/*
 * Translates SDL input into the Windows-style codes and flags that the window events carry.
 * SdlBackend::Dispatch uses WindowOf to find the host and ButtonFlags for the held buttons;
 * SdlHost::Handle then uses the other functions on the same event. An empty result means that the
 * key, button or event is dropped without reaching the form.
 */
#include "vcl/platform/posix/SdlInput.h"

#include <unordered_map>

namespace backend::posix {

namespace {

// Windows codes the KeyCode enumeration does not name.
enum : int {
  kVkShift = 16,
  kVkControl = 17,
  kVkMenu = 18,
  kVkPrior = 33,
  kVkNext = 34,
  kVkEnd = 35,
  kVkHome = 36,
  kVkInsert = 45,
  kVkDelete = 46,
  kVkF1 = 112,
};

// Built on the first call and kept. Left and right modifier keys share one code, as do the two
// Enter keys.
const std::unordered_map<SDL_Keycode, int>& NamedKeys() {
  static const std::unordered_map<SDL_Keycode, int> keys = {
      {SDLK_BACKSPACE, kVkBack},  {SDLK_TAB, kVkTab},       {SDLK_RETURN, kVkReturn},
      {SDLK_KP_ENTER, kVkReturn}, {SDLK_ESCAPE, kVkEscape}, {SDLK_SPACE, kVkSpace},
      {SDLK_LEFT, kVkLeft},       {SDLK_UP, kVkUp},         {SDLK_RIGHT, kVkRight},
      {SDLK_DOWN, kVkDown},       {SDLK_PAGEUP, kVkPrior},  {SDLK_PAGEDOWN, kVkNext},
      {SDLK_END, kVkEnd},         {SDLK_HOME, kVkHome},     {SDLK_INSERT, kVkInsert},
      {SDLK_DELETE, kVkDelete},   {SDLK_LSHIFT, kVkShift},  {SDLK_RSHIFT, kVkShift},
      {SDLK_LCTRL, kVkControl},   {SDLK_RCTRL, kVkControl}, {SDLK_LALT, kVkMenu},
      {SDLK_RALT, kVkMenu},
  };
  return keys;
}

}  // namespace

// Letters give the capital's code whether or not Shift is down: SDLK_c gives 65 + 2 = 67. SDLK_F5
// gives 112 + 4 = 116.
std::optional<int> VirtualKey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  // F1..F12 are consecutive in both vocabularies.
  if (key >= SDLK_F1 && key <= SDLK_F12) return kVkF1 + (key - SDLK_F1);
  auto found = NamedKeys().find(key);
  if (found == NamedKeys().end()) return std::nullopt;
  return found->second;
}

unsigned ModifierFlags(Uint16 modifiers) {
  return ((modifiers & KMOD_SHIFT) ? kShift : 0u) | ((modifiers & KMOD_ALT) ? kAlt : 0u) |
         ((modifiers & KMOD_CTRL) ? kCtrl : 0u);
}

// SDL's bits run left, middle, right, so a mask of 5 gives kLeft | kRight.
unsigned ButtonFlags(Uint32 buttonMask) {
  return ((buttonMask & SDL_BUTTON_LMASK) ? kLeft : 0u) |
         ((buttonMask & SDL_BUTTON_RMASK) ? kRight : 0u) |
         ((buttonMask & SDL_BUTTON_MMASK) ? kMiddle : 0u);
}

std::optional<MouseButton> ButtonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

// The type decides which member of the event union may be read. The backend's own wake event ends
// in the default case: it only ends the wait.
std::optional<Uint32> WindowOf(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      return event.window.windowID;
    case SDL_MOUSEMOTION:
      return event.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return event.button.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return event.key.windowID;
    default:
      return std::nullopt;
  }
}

}  // namespace backend::posix
