#include "vcl/ProfileReader.h"
#include "vcl/platform/Files.h"
#include "vcl/platform/Profile.h"

namespace backend {
namespace {

ProfileReader Open(const std::string& path) {
  return ProfileReader(LoadFileBytes(path, ProfileReader::kMaxFileBytes).value_or(""));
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
