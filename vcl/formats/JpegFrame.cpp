#include "vcl/formats/JpegFrame.h"

#include "vcl/formats/ByteReader.h"
#include "vcl/formats/PictureHeaders.h"

namespace formats {
namespace {

constexpr unsigned char kMarkerPrefix = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8, kEndOfImage = 0xD9, kStartOfScan = 0xDA;

bool StandsAlone(unsigned char marker) {
  return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);  // TEM, RSTn, SOI
}

// The position of the marker that ends the coded data starting at pos; the end of the data when
// there is none.
std::size_t EndOfScan(const ByteReader& jpeg, std::size_t pos) {
  for (; pos + 1 < jpeg.Size(); ++pos) {
    if (jpeg.U8(pos) != kMarkerPrefix) continue;
    const unsigned char next = jpeg.U8(pos + 1);
    // A stuffed zero, a restart marker or a fill byte belong to the coded data.
    if (next == 0x00 || next == kMarkerPrefix || (next >= 0xD0 && next <= 0xD7)) continue;
    return pos;
  }
  return jpeg.Size();
}

// Start-of-frame markers: C0 to CF but for the tables DHT (C4), JPG (C8) and DAC (CC).
bool StartsFrame(unsigned char marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// A start-of-frame segment, from its length on: after the sample precision, the number of lines
// and the samples a line.
struct FrameFields {
  static constexpr std::size_t kLines = 3, kSamplesPerLine = 5, kBytes = 7;
};

bool FrameWithinBounds(const ByteReader& segment) {
  if (segment.Size() < FrameFields::kBytes) return false;
  return FitsPictureLimits(segment.BigU16(FrameFields::kLines),
                           segment.BigU16(FrameFields::kSamplesPerLine));
}

}  // namespace

bool JpegComplete(const unsigned char* data, std::size_t size) try {
  const ByteReader jpeg(data, size);
  if (size < 4 || jpeg.U8(0) != kMarkerPrefix || jpeg.U8(1) != kStartOfImage) return false;
  std::size_t pos = 2;
  bool scanned = false;
  while (pos + 1 < size) {
    if (jpeg.U8(pos) != kMarkerPrefix) return false;
    const unsigned char marker = jpeg.U8(pos + 1);
    pos += 2;
    if (marker == kMarkerPrefix) {  // fill byte before a marker
      --pos;
      continue;
    }
    if (marker == kEndOfImage) return scanned;
    if (StandsAlone(marker)) continue;
    // The segment, its two-byte length included.
    if (!jpeg.Holds(pos, 2)) return false;
    const std::size_t length = jpeg.BigU16(pos);
    if (length < 2 || !jpeg.Holds(pos, length)) return false;
    if (StartsFrame(marker) && !FrameWithinBounds(jpeg.Part(pos, length))) return false;
    pos += length;
    if (marker == kStartOfScan) {
      scanned = true;
      pos = EndOfScan(jpeg, pos);
    }
  }
  return false;
} catch (const Malformed&) {
  return false;
}

}  // namespace formats
