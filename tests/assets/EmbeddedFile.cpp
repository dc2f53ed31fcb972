#include "tests/assets/EmbeddedFile.h"

#include <map>
#include <vector>

#include "assets/Assets.h"

namespace pictures {

Bytes EmbeddedFile(const std::string& name) {
  static std::map<std::string, std::vector<unsigned char>> files;
  const auto found = files.find(name);
  if (found != files.end()) return found->second;
  const assets::Blob blob = assets::Find(name);
  if (!blob.data) return {};
  return files.emplace(name, assets::Contents(blob)).first->second;
}

}  // namespace pictures
