// Files on the system's own file functions; names compare without regard to case there already.

#include <algorithm>

#include "vcl/platform/Files.h"
#include "vcl/platform/win32/WinApi.h"
#include "vcl/platform/win32/WinHandle.h"
#include "vcl/platform/win32/WinPaths.h"
#include "vcl/platform/win32/WinText.h"

namespace backend {
namespace {

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // INVALID_FILE_ATTRIBUTES has every bit set, so the directory bit alone would make a missing
  // path look like a folder.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

RemoveResult RemoveFile(const std::string& path) {
  const std::wstring file = win32::SystemPath(path);
  if (DeleteFileW(file.c_str())) return {RemoveOutcome::Removed, {}};
  // Taken before IsFolder asks the system again, which could replace the last error.
  const DWORD error = GetLastError();
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return {RemoveOutcome::Absent, {}};
    case ERROR_ACCESS_DENIED:
      // What a folder answers too: say which it is.
      if (IsFolder(file)) return {RemoveOutcome::Failed, "c'est un dossier"};
      [[fallthrough]];
    default:
      return {RemoveOutcome::Failed, win32::ErrorText(error)};
  }
}

std::string NativePath(const std::string& path) {
  std::string named = path;
  std::replace(named.begin(), named.end(), '/', '\\');
  return named;
}

bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(win32::SystemPath(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::string> LoadFileBytes(const std::string& path, std::size_t maxBytes) {
  const HANDLE opened = CreateFileW(win32::SystemPath(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) return std::nullopt;
  // Owned only after the check above: INVALID_HANDLE_VALUE is not null, so the closer would run on
  // it. From here on every return closes the file.
  const win32::UniqueHandle file(opened);
  // Only files on disk: a pipe or a device could hold the read.
  if (GetFileType(opened) != FILE_TYPE_DISK) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  while (bytes.size() < maxBytes) {
    DWORD read = 0;
    // The last read asks only for the room left: with maxBytes at 100000, 65536 and then 34464. A
    // longer file comes back cut there, not refused.
    const DWORD wanted = static_cast<DWORD>(std::min(sizeof buffer, maxBytes - bytes.size()));
    if (!ReadFile(opened, buffer, wanted, &read, nullptr)) return std::nullopt;
    // Success with no bytes is the end of the file, so an empty file gives an empty string and not
    // nullopt.
    if (read == 0) break;
    bytes.append(buffer, read);
  }
  return bytes;
}

std::string ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A path that does not fit is cut and answers the full buffer size, so only a smaller length
    // proves it whole; otherwise 260 units become 520, and so on. A failure answers 0 and ends as
    // an empty string.
    if (length < path.size()) {
      path.resize(length);
      return win32::Utf8(path);
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace backend
