#include "vcl/formats/JpegFrame.h"

namespace formats {
namespace {

constexpr unsigned char kStartOfImage = 0xD8, kEndOfImage = 0xD9, kStartOfScan = 0xDA;

bool StandsAlone(unsigned char marker) {
  return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);  // TEM, RSTn, SOI
}

// The position of the marker that ends the coded data starting at pos; size when there is none.
std::size_t EndOfScan(const unsigned char* data, std::size_t size, std::size_t pos) {
  for (; pos + 1 < size; ++pos) {
    if (data[pos] != 0xFF) continue;
    const unsigned char next = data[pos + 1];
    // A stuffed zero, a restart marker or a fill byte belong to the coded data.
    if (next == 0x00 || next == 0xFF || (next >= 0xD0 && next <= 0xD7)) continue;
    return pos;
  }
  return size;
}

}  // namespace

bool JpegComplete(const unsigned char* data, std::size_t size) {
  if (size < 4 || data[0] != 0xFF || data[1] != kStartOfImage) return false;
  std::size_t pos = 2;
  bool scanned = false;
  while (pos + 1 < size) {
    if (data[pos] != 0xFF) return false;
    const unsigned char marker = data[pos + 1];
    pos += 2;
    if (marker == 0xFF) {  // fill byte before a marker
      --pos;
      continue;
    }
    if (marker == kEndOfImage) return scanned;
    if (StandsAlone(marker)) continue;
    if (pos + 2 > size) return false;
    const std::size_t length = (data[pos] << 8) | data[pos + 1];
    if (length < 2 || length > size - pos) return false;
    pos += length;
    if (marker == kStartOfScan) {
      scanned = true;
      pos = EndOfScan(data, size, pos);
    }
  }
  return false;
}

}  // namespace formats
