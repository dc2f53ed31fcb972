#pragma once
// Which Windows the program runs on, as the system's version information says.
namespace backend {

// None: not Windows at all (Linux has no system registry, no system folders of Windows).
enum class WindowsFamily { None, Windows9x, WindowsNT };

WindowsFamily RunningWindowsFamily();

}  // namespace backend
