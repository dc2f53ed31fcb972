/*
 * Answers density questions with newer user32 functions looked up at run time, so the program
 * still loads where they are missing. The lookups and the system DPI sit in function-local
 * statics, found on first use and kept until the process ends. WindowDpi falls back on SystemDpi,
 * and FrameAround on the calculation that takes no DPI.
 */
#include "vcl/platform/win32/WinDpi.h"

#include <algorithm>

namespace backend::win32 {
namespace {

// A function of user32 that older systems lack: null there.
template <class Function>
Function UserFunction(const char* name) {
  const HMODULE user = GetModuleHandleW(L"user32.dll");
  const FARPROC found = user ? GetProcAddress(user, name) : nullptr;
  // Through the one function type that converts to any other as it is.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

}  // namespace

double ScaleOfDpi(UINT dpi) {
  // 144 dpi gives 1.5; 72 would give 0.75 and is raised to 1.
  return std::max(1.0, static_cast<double>(dpi) / USER_DEFAULT_SCREEN_DPI);
}

UINT WindowDpi(HWND window) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  static const auto getDpiForWindow = UserFunction<GetDpiForWindowFunction>("GetDpiForWindow");
  const UINT dpi = getDpiForWindow ? getDpiForWindow(window) : 0;
  // Zero also comes back for an invalid window handle.
  return dpi ? dpi : SystemDpi();
}

UINT SystemDpi() {
  static const UINT dpi = [] {
    const HDC screen = GetDC(nullptr);
    const int found = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen) ReleaseDC(nullptr, screen);
    return found > 0 ? static_cast<UINT>(found) : USER_DEFAULT_SCREEN_DPI;
  }();
  return dpi;
}

RECT FrameAround(const RECT& client, DWORD style, UINT dpi) {
  using AdjustForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto adjustForDpi = UserFunction<AdjustForDpiFunction>("AdjustWindowRectExForDpi");
  RECT frame = client;
  if (adjustForDpi && adjustForDpi(&frame, style, FALSE, 0, dpi)) return frame;
  // Start again from the client area, in case the failed call changed the rectangle.
  frame = client;
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  return frame;
}

}  // namespace backend::win32
