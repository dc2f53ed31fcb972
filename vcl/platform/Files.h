#pragma once
// Files of the platform. Paths may be written the Windows way ("c:\windows\x.inf",
// "images\logo.bmp"): each platform finds what such a path names there.
#include <cstddef>
#include <optional>
#include <string>

namespace backend {

enum class RemoveOutcome { Removed, Absent, Failed };

struct RemoveResult {
  RemoveOutcome outcome = RemoveOutcome::Absent;
  std::string reason;  // why it failed, in French, for the user
};

// Deletes one file. Absent: nothing by that name (not an error); Failed: it is there and stays.
RemoveResult RemoveFile(const std::string& path);

// Whether path names a file (a folder is not a file).
bool FileExists(const std::string& path);

// The first maxBytes bytes of the file, or nullopt when it cannot be opened as a file.
std::optional<std::string> LoadFileBytes(const std::string& path, std::size_t maxBytes);

// How a message names path: as it was looked up on this system, in its own separators ("/" on
// Linux, each folder in the case found on the disc; "\\" on Windows).
std::string NativePath(const std::string& path);

// The program's own executable file.
std::string ExecutablePath();

// A file root for tests: paths on drive letter `drive` are taken inside `folder` instead; an
// empty folder removes the mapping. Without a mapping, a drive path names nothing on Linux.
void SetDriveRoot(char drive, const std::string& folder);

}  // namespace backend
