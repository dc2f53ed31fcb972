#pragma once
// The window backend of Windows: one Win32 window per form, the thread's message queue, GDI.
#include "vcl/platform/Backend.h"

namespace backend::win32 {

class Win32Backend : public Backend {
 public:
  std::unique_ptr<WindowHost> CreateHost(WindowEvents& events, const WindowStyle& style) override;
  Rect WorkArea() override;
  Size MaximizedClientSize(const WindowStyle& style) override;
  void ProcessMessages() override;
  void WaitMessage() override;
};

}  // namespace backend::win32
