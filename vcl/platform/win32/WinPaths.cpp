/*
 * Turns a UTF-8 path into a wide one, with the folder DriveRootOf gives in place of the drive
 * letter.
 */
#include "vcl/platform/win32/WinPaths.h"

#include <cctype>

#include "vcl/platform/DriveRoots.h"
#include "vcl/platform/win32/WinText.h"

namespace backend::win32 {

std::wstring SystemPath(const std::string& path) {
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) {
    if (const std::optional<std::string> root = DriveRootOf(path[0])) {
      const std::string rest = path.substr(2);
      // With D: mapped to C:\t, both D:a.txt and D:\a.txt become C:\t\a.txt.
      const bool separated = !rest.empty() && (rest.front() == '\\' || rest.front() == '/');
      return Wide(*root + (separated ? "" : "\\") + rest);
    }
  }
  return Wide(path);
}

}  // namespace backend::win32
