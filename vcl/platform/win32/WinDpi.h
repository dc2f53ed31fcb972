#pragma once
// What Windows says of a window's pixel density. The programs are per-monitor aware: a window has
// its monitor's DPI, and the system tells it when that changes. The per-window functions came with
// Windows 10; before them a window has the system's DPI.

#include "vcl/platform/win32/WinApi.h"

namespace backend::win32 {

// Device pixels to a 96-dpi logical one. Never below 1: a one-pixel line must stay a line.
double ScaleOfDpi(UINT dpi);
// The window's DPI where the system knows it per window, else the system's.
UINT WindowDpi(HWND window);
// The DPI of the screen as the program started: where its windows first appear.
UINT SystemDpi();
// The outer bounds of a window of that style whose client area is client, with the frame Windows
// draws around it at that DPI.
RECT FrameAround(const RECT& client, DWORD style, UINT dpi);

}  // namespace backend::win32
