#include "vcl/formats/PictureHeaders.h"

#include <cmath>
#include <cstdint>

#include "vcl/formats/ByteReader.h"
#include "vcl/formats/DibHeader.h"

namespace formats {
namespace {

// BITMAPFILEHEADER: the signature "BM", the file's size, where the pixels start; the bitmap's
// header follows it.
struct BmpFileFields {
  static constexpr std::size_t kSignature = 0, kFileSize = 2, kPixelsAt = 10, kBytes = 14;
};

}  // namespace

std::optional<backend::Size> PictureSize(double width, double height) {
  const int w = static_cast<int>(std::lround(std::abs(width)));
  const int h = static_cast<int>(std::lround(std::abs(height)));
  if (!FitsPictureLimits(w, h)) return std::nullopt;
  return backend::Size{w, h};
}

bool BitmapComplete(const unsigned char* data, std::size_t size) try {
  const ByteReader file(data, size);
  if (size < BmpFileFields::kBytes + DibHeader::kInfoBytes ||
      file.Text(BmpFileFields::kSignature, 2) != "BM")
    return false;
  const std::uint64_t fileSize = file.U32(BmpFileFields::kFileSize);
  const std::uint64_t pixelsAt = file.U32(BmpFileFields::kPixelsAt);
  if (fileSize > size || pixelsAt > size) return false;
  const std::optional<DibHeader> header = ReadDibHeader(file.From(BmpFileFields::kBytes));
  if (!header || header->headerBytes > size - BmpFileFields::kBytes) return false;
  if (!FitsPictureLimits(header->Columns(), header->Rows())) return false;
  // The colour table: no more entries than the depth can index, all before the pixels.
  if (!header->ColorsIndexable() ||
      BmpFileFields::kBytes + header->TableAt() + header->TableBytes() > pixelsAt)
    return false;
  if (header->compression == DibHeader::kRle8 || header->compression == DibHeader::kRle4)
    return header->bits == (header->compression == DibHeader::kRle8 ? 8 : 4);
  if (header->compression != DibHeader::kRgb && header->compression != DibHeader::kBitfields)
    return false;
  return pixelsAt + header->RowBytes() * header->Rows() <= size;
} catch (const Malformed&) {
  return false;
}

}  // namespace formats
