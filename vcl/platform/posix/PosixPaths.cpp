#include "vcl/platform/posix/PosixPaths.h"

#include <dirent.h>
#include <glib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "vcl/platform/DriveRoots.h"

namespace backend {
namespace {

std::string Upper(const std::string& name) {
  if (!g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr)) return name;
  std::string out;
  for (const char* p = name.c_str(); *p; p = g_utf8_next_char(p)) {
    char buf[6];
    out.append(buf, g_unichar_to_utf8(g_unichar_toupper(g_utf8_get_char(p)), buf));
  }
  return out;
}

// The entry of folder that equals name without regard to case (the first in byte order when
// several do), or name itself when none does.
std::string MatchCase(const std::string& folder, const std::string& name) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return name;
  const std::string wanted = Upper(name);
  std::vector<std::string> matches;
  while (const dirent* entry = readdir(dir))
    if (Upper(entry->d_name) == wanted) matches.emplace_back(entry->d_name);
  closedir(dir);
  return matches.empty() ? name : *std::min_element(matches.begin(), matches.end());
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

}  // namespace

namespace posix {

std::string ResolvePath(const std::string& path) {
  std::string rest = path;
  std::replace(rest.begin(), rest.end(), '\\', '/');
  std::string resolved;
  if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
    const std::optional<std::string> root = DriveRootOf(rest[0]);
    if (!root) return {};
    resolved = *root;
    rest.erase(0, 2);
  } else if (!rest.empty() && rest.front() == '/') {
    resolved = "/";
  }
  // The usual case, a path whose every name has its exact case, takes one look.
  const std::string whole = resolved == "/" ? rest : Join(resolved, rest);
  if (!rest.empty() && rest.back() != '/' && whole.find("//") == std::string::npos && Exists(whole))
    return whole;
  bool found = true;  // once a component is missing, nothing below it can be found
  std::size_t pos = 0;
  while (pos <= rest.size()) {
    const std::size_t end = std::min(rest.find('/', pos), rest.size());
    const std::string name = rest.substr(pos, end - pos);
    pos = end + 1;
    if (name.empty()) continue;
    std::string next = Join(resolved, name);
    if (found && !Exists(next)) {
      next = Join(resolved, MatchCase(resolved, name));
      found = Exists(next);
    }
    resolved = std::move(next);
  }
  return resolved;
}

}  // namespace posix
}  // namespace backend
