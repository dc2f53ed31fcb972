// The family from the platform id of the version information: Windows 95, 98 and Me report
// VER_PLATFORM_WIN32_WINDOWS, every NT-based Windows VER_PLATFORM_WIN32_NT (wine follows the
// version it is told to be).
#include "vcl/platform/SystemVersion.h"
#include "vcl/platform/win32/WinApi.h"

namespace backend {

WindowsFamily RunningWindowsFamily() {
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
  // The platform id is not subject to the version lie told to programs without a compatibility
  // manifest entry; only the numbers are. Unknown, the family that deletes less is assumed.
  if (!GetVersionExW(&version)) return WindowsFamily::WindowsNT;
  return version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS ? WindowsFamily::Windows9x
                                                            : WindowsFamily::WindowsNT;
}

}  // namespace backend
