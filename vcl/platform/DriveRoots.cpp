#include "vcl/platform/DriveRoots.h"

#include <cctype>
#include <map>
#include <mutex>

#include "vcl/platform/Files.h"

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

std::optional<std::string> DriveRootOf(char drive) {
  const std::lock_guard lock(driveMutex);
  const auto root = driveRoots.find(DriveKey(drive));
  if (root == driveRoots.end()) return std::nullopt;
  return root->second;
}

}  // namespace backend
