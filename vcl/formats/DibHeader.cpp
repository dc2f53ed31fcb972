/*
 * Reads a bitmap header's fields, letting its leading size choose the layout. Offsets count from
 * the header's start, the size field included. Dimensions, depth and compression are passed on
 * unjudged, for the caller to check.
 */
#include "vcl/formats/DibHeader.h"

namespace formats {
namespace {

// BITMAPCOREHEADER's fields, after its size.
struct CoreFields {
  static constexpr std::size_t kWidth = 4, kHeight = 6, kBitCount = 10;
};

// BITMAPINFOHEADER's fields, after its size (the longer headers begin with them).
struct InfoFields {
  static constexpr std::size_t kWidth = 4, kHeight = 8, kBitCount = 14, kCompression = 16,
                               kColorsUsed = 32;
};

}  // namespace

std::optional<DibHeader> ReadDibHeader(const ByteReader& bytes) {
  DibHeader h;
  h.headerBytes = bytes.U32(0);
  if (h.headerBytes == DibHeader::kCoreBytes) {
    h.width = bytes.U16(CoreFields::kWidth);
    h.height = bytes.U16(CoreFields::kHeight);
    h.bits = bytes.U16(CoreFields::kBitCount);
  } else if (h.headerBytes >= DibHeader::kInfoBytes) {
    // Signed here: a height of -100 means 100 rows from top to bottom. Core headers leave
    // compression and declared colours at their defaults.
    h.width = bytes.S32(InfoFields::kWidth);
    h.height = bytes.S32(InfoFields::kHeight);
    h.bits = bytes.U16(InfoFields::kBitCount);
    h.compression = bytes.U32(InfoFields::kCompression);
    h.declaredColors = bytes.U32(InfoFields::kColorsUsed);
  } else {
    return std::nullopt;
  }
  return h;
}

}  // namespace formats
