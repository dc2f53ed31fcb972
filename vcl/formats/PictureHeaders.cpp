#include "vcl/formats/PictureHeaders.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace formats {
namespace {

std::uint32_t U16(const unsigned char* p) {
  return p[0] | (p[1] << 8);
}
std::int32_t S16(const unsigned char* p) {
  return static_cast<std::int16_t>(U16(p));
}
std::uint32_t U32(const unsigned char* p) {
  return U16(p) | (U16(p + 2) << 16);
}
std::int32_t S32(const unsigned char* p) {
  return static_cast<std::int32_t>(U32(p));
}

std::optional<backend::Size> Checked(double width, double height) {
  const int w = static_cast<int>(std::lround(std::abs(width)));
  const int h = static_cast<int>(std::lround(std::abs(height)));
  if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide ||
      static_cast<long long>(w) * h > kMaxPicturePixels)
    return std::nullopt;
  return backend::Size{w, h};
}

constexpr std::size_t kPlaceableBytes = 22, kWmfHeaderBytes = 18;
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;

bool WmfRecordsEnd(const unsigned char* data, std::size_t size, std::size_t pos) {
  while (pos + 6 <= size) {
    const std::uint64_t bytes = std::uint64_t{U32(data + pos)} * 2;
    if (bytes < 6 || bytes > size - pos) return false;
    if (U16(data + pos + 4) == 0) return true;  // META_EOF
    pos += bytes;
  }
  return false;
}

constexpr std::size_t kEmfHeaderBytes = 88;
constexpr std::uint32_t kEmrHeader = 1, kEmrEof = 14, kEmfSignature = 0x464D4520;

bool EmfRecordsEnd(const unsigned char* data, std::size_t size) {
  std::size_t pos = 0;
  while (pos + 8 <= size) {
    const std::uint32_t type = U32(data + pos), bytes = U32(data + pos + 4);
    if (bytes < 8 || bytes % 4 != 0 || bytes > size - pos) return false;
    if (type == kEmrEof) return true;
    pos += bytes;
  }
  return false;
}

}  // namespace

bool BitmapComplete(const unsigned char* data, std::size_t size) {
  constexpr std::size_t kFileHeader = 14, kInfoHeader = 40;
  constexpr std::uint32_t kRle8 = 1, kRle4 = 2, kBitfields = 3;
  if (size < kFileHeader + kInfoHeader || data[0] != 'B' || data[1] != 'M') return false;
  const std::uint64_t fileSize = U32(data + 2), pixelsAt = U32(data + 10);
  if (fileSize > size || pixelsAt > size) return false;
  const std::uint64_t headerBytes = U32(data + 14);
  const bool core = headerBytes == 12;  // the OS/2 header of 16-bit sizes
  if (!core && (headerBytes < kInfoHeader || headerBytes > size - kFileHeader)) return false;
  const std::int64_t width = core ? U16(data + 18) : std::abs(std::int64_t{S32(data + 18)});
  const std::int64_t height = core ? U16(data + 20) : std::abs(std::int64_t{S32(data + 22)});
  const std::uint64_t bits = U16(data + (core ? 24 : 28));
  const std::uint32_t compression = core ? 0 : U32(data + 30);
  if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
      width * height > kMaxPicturePixels)
    return false;
  // The colour table: no more entries than the depth can index, all before the pixels.
  const std::uint64_t declared = core ? 0 : U32(data + 46);
  if (bits <= 8 && declared > (1u << bits)) return false;
  const std::uint64_t colors = declared ? declared : bits <= 8 ? (1u << bits) : 0;
  const std::uint64_t masks = compression == kBitfields && headerBytes == kInfoHeader ? 12 : 0;
  if (kFileHeader + headerBytes + masks + colors * (core ? 3 : 4) > pixelsAt) return false;
  if (compression == kRle8 || compression == kRle4) return bits == (compression == kRle8 ? 8 : 4);
  if (compression != 0 && compression != kBitfields) return false;
  const std::uint64_t stride = (width * bits + 31) / 32 * 4;
  return pixelsAt + stride * height <= size;
}

std::optional<backend::Size> PlaceableWmfSize(const unsigned char* data, std::size_t size) {
  if (size < kPlaceableBytes + kWmfHeaderBytes || U32(data) != kPlaceableKey) return std::nullopt;
  std::uint32_t checksum = 0;
  for (std::size_t i = 0; i < 20; i += 2) checksum ^= U16(data + i);
  const std::uint32_t inch = U16(data + 14);
  const unsigned char* header = data + kPlaceableBytes;
  if (checksum != U16(data + 20) || inch == 0 || U16(header + 2) != 9 ||
      !WmfRecordsEnd(data, size, kPlaceableBytes + kWmfHeaderBytes))
    return std::nullopt;
  return Checked((S16(data + 10) - S16(data + 6)) * 96.0 / inch,
                 (S16(data + 12) - S16(data + 8)) * 96.0 / inch);
}

std::optional<backend::Size> EmfSize(const unsigned char* data, std::size_t size) {
  if (size < kEmfHeaderBytes || U32(data) != kEmrHeader || U32(data + 40) != kEmfSignature ||
      !EmfRecordsEnd(data, size))
    return std::nullopt;
  const double left = S32(data + 24), top = S32(data + 28);
  const double right = S32(data + 32), bottom = S32(data + 36);
  return Checked((right - left) * 96 / 2540, (bottom - top) * 96 / 2540);
}

}  // namespace formats
