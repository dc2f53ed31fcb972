#include <sys/stat.h>

#include <memory>

#include "vcl/formats/ProfileReader.h"
#include "vcl/platform/Files.h"
#include "vcl/platform/Profile.h"
#include "vcl/platform/posix/PosixPaths.h"

namespace backend {
namespace {

// The last file read stays parsed while it is unchanged, as Windows keeps its profile file:
// a catalogue is read with a look-up per key of every section.
const formats::ProfileReader& Open(const std::string& path) {
  struct Cached {
    std::string path, resolved;
    struct stat st {};
    std::unique_ptr<formats::ProfileReader> reader;
  };
  static Cached cached;
  auto unchanged = [](const struct stat& st) {
    return cached.st.st_size == st.st_size && cached.st.st_ino == st.st_ino &&
           cached.st.st_mtim.tv_sec == st.st_mtim.tv_sec &&
           cached.st.st_mtim.tv_nsec == st.st_mtim.tv_nsec;
  };
  struct stat st {};
  // The file found for this name last time is looked at once, not found again component by
  // component: that takes several looks at the disk per key.
  if (cached.reader && !cached.path.empty() && cached.path == path &&
      stat(cached.resolved.c_str(), &st) == 0 && unchanged(st))
    return *cached.reader;
  const std::string resolved = posix::ResolvePath(path);
  const bool exists = stat(resolved.c_str(), &st) == 0;
  if (!(cached.reader && exists && cached.path == path && cached.resolved == resolved &&
        unchanged(st))) {
    cached.reader = std::make_unique<formats::ProfileReader>(
        LoadFileBytes(path, formats::ProfileReader::kMaxFileBytes).value_or(""));
    cached.path = exists ? path : std::string();
    cached.resolved = resolved;
    cached.st = st;
  }
  return *cached.reader;
}

}  // namespace

std::vector<std::string> ProfileSectionNames(const std::string& path) {
  return Open(path).SectionNames();
}

std::string ProfileString(const std::string& path, const std::string& section,
                          const std::string& key, const std::string& def) {
  return Open(path).Value(section, key).value_or(def);
}

}  // namespace backend
