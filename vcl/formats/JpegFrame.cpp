#include "vcl/formats/JpegFrame.h"

#include "vcl/formats/PictureHeaders.h"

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

// Start-of-frame markers: C0 to CF but for the tables DHT (C4), JPG (C8) and DAC (CC).
bool StartsFrame(unsigned char marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The frame's lines and samples a line, from the segment after its length.
bool FrameWithinBounds(const unsigned char* segment, std::size_t length) {
  if (length < 7) return false;
  const long long lines = (segment[3] << 8) | segment[4];
  const long long samples = (segment[5] << 8) | segment[6];
  return lines > 0 && samples > 0 && lines <= kMaxPictureSide && samples <= kMaxPictureSide &&
         lines * samples <= kMaxPicturePixels;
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
    if (StartsFrame(marker) && !FrameWithinBounds(data + pos, length)) return false;
    pos += length;
    if (marker == kStartOfScan) {
      scanned = true;
      pos = EndOfScan(data, size, pos);
    }
  }
  return false;
}

}  // namespace formats
