#pragma once
// The pictures and icons built into the programs, by file name.
#include <cstddef>
#include <string_view>

namespace assets {

struct Blob {
  const unsigned char* data;
  std::size_t size;
};

// The bytes of the embedded file called name (e.g. "fond_accueil.bmp"), valid for the whole
// run; {nullptr, 0} when no such file is embedded.
Blob Find(std::string_view name);

}  // namespace assets
