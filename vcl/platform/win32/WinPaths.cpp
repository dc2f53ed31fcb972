#include "vcl/platform/win32/WinPaths.h"

#include <cctype>
#include <map>
#include <mutex>

#include "vcl/platform/Files.h"
#include "vcl/platform/win32/WinText.h"

namespace backend {
namespace {

std::mutex driveMutex;
std::map<char, std::string> driveRoots;

char DriveKey(char drive) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(drive)));
}

}  // namespace

void SetDriveRoot(char drive, const std::string& folder) {
  const std::lock_guard lock(driveMutex);
  if (folder.empty())
    driveRoots.erase(DriveKey(drive));
  else
    driveRoots[DriveKey(drive)] = folder;
}

namespace win32 {

std::wstring SystemPath(const std::string& path) {
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) {
    const std::lock_guard lock(driveMutex);
    const auto root = driveRoots.find(DriveKey(path[0]));
    if (root != driveRoots.end()) {
      const std::string rest = path.substr(2);
      const bool separated = !rest.empty() && (rest.front() == '\\' || rest.front() == '/');
      return Wide(root->second + (separated ? "" : "\\") + rest);
    }
  }
  return Wide(path);
}

}  // namespace win32
}  // namespace backend
