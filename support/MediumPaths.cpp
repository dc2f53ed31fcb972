/*
 * Resolves catalogue paths one component at a time against real directory listings, and judges
 * from the text alone whether a target is absolute or climbs out of the root.
 */
#include "support/MediumPaths.h"

#include <cctype>
#include <vector>

#include "vcl/base/Ansi.h"

namespace fs = std::filesystem;

namespace {

// The added "/" flushes the last part. Empty parts are dropped, so "a\\b/" written with two
// backslashes gives a and b.
std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : path + "/") {
    if (c != '\\' && c != '/') {
      part += c;
    } else if (!part.empty()) {
      parts.push_back(part);
      part.clear();
    }
  }
  return parts;
}

}  // namespace

Located Locate(const fs::path& root, const std::string& relative) {
  Located located{Presence::Exact, ""};
  fs::path at = root;
  for (const std::string& part : Components(relative)) {
    std::error_code error;
    std::string match;
    // Directory listings leave out these two names, so they could never be matched below.
    if (part == "." || part == "..") {
      match = part;
    } else {
      // A directory listing, not exists(): Windows' own look-up ignores case.
      for (const auto& entry : fs::directory_iterator(at, error)) {
        const std::string name = Utf8FromPath(entry.path().filename());
        if (name == part) {
          match = name;
          break;
        }
        // Kept only as a fallback: the scan goes on, since an exact name may still follow.
        if (match.empty() && AnsiSameText(name, part)) match = name;
      }
      // Also reached when the folder cannot be listed, for instance because a component before it
      // is a file.
      if (match.empty()) return {};
      // One differing component marks the whole path; later exact ones do not undo it.
      if (match != part) located.presence = Presence::OtherCase;
    }
    at /= PathFromUtf8(match);
    located.actual += (located.actual.empty() ? "" : "/") + match;
  }
  std::error_code error;
  if (!fs::exists(at, error)) return {};
  return located;
}

bool IsAbsoluteTarget(const std::string& target) {
  if (!target.empty() && (target.front() == '\\' || target.front() == '/')) return true;
  return target.size() >= 2 && std::isalpha(static_cast<unsigned char>(target[0])) &&
         target[1] == ':';
}

bool GoesAboveRoot(const std::string& target) {
  int depth = 0;
  for (const std::string& part : Components(target)) {
    if (part == "..")
      --depth;
    else if (part != ".")
      ++depth;
    // Tested at each step, not at the end: "..\a" ends at depth 0 but has already been at -1.
    if (depth < 0) return true;
  }
  return false;
}
