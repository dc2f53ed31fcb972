#pragma once
// The pictures and icons built into the programs, by file name.
#include <cstddef>
#include <string_view>
#include <vector>

namespace assets {

struct Blob {
  const unsigned char* data;
  std::size_t size;
  // Stored as a gzip stream (the bitmaps: a tenth of a megabyte instead of two and a half read
  // from the medium); Contents gives the file itself.
  bool gzip;
};

// The stored bytes of the embedded file called name (e.g. "fond_accueil.bmp"), valid for the
// whole run; {nullptr, 0, false} when no such file is embedded.
Blob Find(std::string_view name);

// The file's own bytes, inflated at each call when stored compressed. Throws std::runtime_error
// when the stored stream is not a whole gzip stream.
std::vector<unsigned char> Contents(const Blob& blob);

}  // namespace assets
