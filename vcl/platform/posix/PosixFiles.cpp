#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "vcl/platform/Files.h"
#include "vcl/platform/posix/PosixErrors.h"
#include "vcl/platform/posix/PosixPaths.h"

namespace backend {

RemoveResult RemoveFile(const std::string& path) {
  const std::string resolved = posix::ResolvePath(path);
  struct stat st;
  if (resolved.empty()) return {RemoveOutcome::Absent, {}};
  // Only a name that is not there is absent: one that cannot be examined (a folder we may not
  // search, a loop of links) may well be there, and stays.
  if (lstat(resolved.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {RemoveOutcome::Absent, {}};
    return {RemoveOutcome::Failed, posix::ErrorText(errno)};
  }
  if (S_ISDIR(st.st_mode)) return {RemoveOutcome::Failed, posix::ErrorText(EISDIR)};
  if (unlink(resolved.c_str()) == 0) return {RemoveOutcome::Removed, {}};
  if (errno == ENOENT) return {RemoveOutcome::Absent, {}};  // gone meanwhile
  return {RemoveOutcome::Failed, posix::ErrorText(errno)};
}

std::string NativePath(const std::string& path) {
  const std::string resolved = posix::ResolvePath(path);
  if (!resolved.empty()) return resolved;
  std::string named = path;  // on a drive that names nothing here
  std::replace(named.begin(), named.end(), '\\', '/');
  return named;
}

bool FileExists(const std::string& path) {
  const std::string resolved = posix::ResolvePath(path);
  struct stat st;
  return !resolved.empty() && stat(resolved.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::optional<std::string> LoadFileBytes(const std::string& path, std::size_t maxBytes) {
  const std::string resolved = posix::ResolvePath(path);
  // Non-blocking, so that a FIFO cannot hold the open; only regular files are read.
  const int fd = open(resolved.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st;
  std::optional<std::string> bytes;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    bytes.emplace();
    char buf[65536];
    while (bytes->size() < maxBytes) {
      const ssize_t n = read(fd, buf, std::min(sizeof buf, maxBytes - bytes->size()));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) bytes.reset();
      if (n <= 0) break;
      bytes->append(buf, static_cast<std::size_t>(n));
    }
  }
  close(fd);
  return bytes;
}

std::string ExecutablePath() {
  std::string path(4096, '\0');
  const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
  path.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return path;
}

}  // namespace backend
