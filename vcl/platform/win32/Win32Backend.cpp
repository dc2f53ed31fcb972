#include "vcl/platform/win32/Win32Backend.h"

#include "vcl/base/DeviceScale.h"
#include "vcl/platform/win32/Win32Host.h"
#include "vcl/platform/win32/WinApi.h"
#include "vcl/platform/win32/WinDpi.h"

namespace backend::win32 {
namespace {

void Dispatch(const MSG& message) {
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

// In device pixels.
RECT DeviceWorkArea() {
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

}  // namespace

std::unique_ptr<WindowHost> Win32Backend::CreateHost(WindowEvents& events,
                                                     const WindowStyle& style) {
  return std::make_unique<Win32Host>(events, style);
}

// At the DPI windows first appear with; a window given these bounds covers the whole area, to
// its last device pixel.
Rect Win32Backend::WorkArea() {
  const RECT area = DeviceWorkArea();
  return ToLogicalCovering(Rect{area.left, area.top, area.right, area.bottom},
                           ScaleOfDpi(SystemDpi()));
}

// A maximised window's side and bottom borders lie outside the work area; its caption stays in.
Size Win32Backend::MaximizedClientSize(const WindowStyle& style) {
  const RECT work = DeviceWorkArea();
  const RECT frame = FrameAround({0, 0, 0, 0}, WindowStyleOf(style), SystemDpi());
  const int caption = -frame.top - frame.bottom;
  return ToLogicalCovering(Size{work.right - work.left, work.bottom - work.top - caption},
                           ScaleOfDpi(SystemDpi()));
}

void Win32Backend::ProcessMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) Dispatch(message);
}

void Win32Backend::WaitMessage() {
  // Sleeps until something comes; a paint comes too, once nothing else waits.
  MSG message;
  if (GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(message);
  ProcessMessages();
}

}  // namespace backend::win32

namespace backend {

std::unique_ptr<Backend> CreateNativeBackend() {
  return std::make_unique<win32::Win32Backend>();
}

}  // namespace backend
