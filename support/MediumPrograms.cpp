#include "support/MediumPrograms.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

bool IsElf(std::ifstream& file) {
  char magic[4] = {};
  file.read(magic, sizeof magic);
  return file && std::string(magic, sizeof magic) ==
                     "\x7F"
                     "ELF";
}

// An MZ header whose field at 0x3C points to the PE signature: a file Windows would start, not
// an old DOS program or a two-byte stand-in.
bool IsWindowsProgram(std::ifstream& file) {
  unsigned char header[64] = {};
  file.read(reinterpret_cast<char*>(header), sizeof header);
  if (!file || header[0] != 'M' || header[1] != 'Z') return false;
  const std::uint32_t pe = header[0x3C] | header[0x3D] << 8 | header[0x3E] << 16 |
                           static_cast<std::uint32_t>(header[0x3F]) << 24;
  char signature[4] = {};
  file.seekg(pe);
  file.read(signature, sizeof signature);
  return file && std::string(signature, sizeof signature) == std::string("PE\0\0", 4);
}

}  // namespace

std::vector<fs::path> ProgramsOnMedium(const fs::path& root, ProgramKind kind) {
  std::vector<fs::path> programs;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(root, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    std::ifstream file(it->path(), std::ios::binary);
    if (kind == ProgramKind::Linux ? IsElf(file) : IsWindowsProgram(file))
      programs.push_back(fs::relative(it->path(), root));
  }
  std::sort(programs.begin(), programs.end());
  return programs;
}
