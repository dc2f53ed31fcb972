#include "vcl/formats/DibPixels.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "vcl/formats/PictureHeaders.h"

namespace formats {
namespace {

constexpr std::uint32_t kCoreHeader = 12, kInfoHeader = 40;
constexpr std::uint32_t kRgb = 0, kBitfields = 3;

struct DibHeader {
  std::int64_t width = 0, height = 0;  // height negative for rows top to bottom
  unsigned bits = 0;
  std::uint32_t compression = kRgb;
  std::size_t colors = 0;      // entries in the colour table
  std::size_t entryBytes = 4;  // 3 for the core header
  std::size_t tableAt = 0;
  std::uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
};

DibHeader ReadHeader(const MetafileBytes& info) {
  DibHeader h;
  const std::uint32_t size = info.U32(0);
  if (size == kCoreHeader) {
    h.width = info.U16(4);
    h.height = info.U16(6);
    h.bits = info.U16(10);
    h.entryBytes = 3;
  } else if (size >= kInfoHeader) {
    h.width = info.S32(4);
    h.height = info.S32(8);
    h.bits = info.U16(14);
    h.compression = info.U32(16);
    h.colors = info.U32(32);
  } else {
    throw BadMetafile{};
  }
  h.tableAt = size;
  if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 16 && h.bits != 24 && h.bits != 32)
    throw BadMetafile{};
  if (h.bits <= 8) {
    if (h.colors > (1u << h.bits)) throw BadMetafile{};
    if (h.colors == 0) h.colors = std::size_t{1} << h.bits;
  }
  if (h.compression == kBitfields) {
    if (h.bits != 16 && h.bits != 32) throw BadMetafile{};
    // The masks follow a plain info header, and are part of the longer ones.
    const std::size_t at = kInfoHeader;
    for (int i = 0; i < 3; ++i) h.masks[i] = info.U32(at + 4 * i);
    if (size == kInfoHeader) h.tableAt += 12;
  } else if (h.bits == 32) {
    h.masks[0] = 0xFF0000, h.masks[1] = 0xFF00, h.masks[2] = 0xFF;
  }
  const std::int64_t rows = std::abs(h.height);
  if (h.width <= 0 || rows == 0 || h.width > kMaxPictureSide || rows > kMaxPictureSide ||
      h.width * rows > kMaxPicturePixels)
    throw BadMetafile{};
  if (h.colors * h.entryBytes > info.Size() - std::min<std::size_t>(info.Size(), h.tableAt))
    throw BadMetafile{};
  return h;
}

// The channel under mask, scaled to 0..255.
std::uint32_t Channel(std::uint32_t value, std::uint32_t mask) {
  if (!mask) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  const std::uint32_t top = mask >> shift;
  return ((value & mask) >> shift) * 255 / top;
}

}  // namespace

std::uint32_t DibRows(const MetafileBytes& info) {
  return static_cast<std::uint32_t>(std::abs(ReadHeader(info).height));
}

std::size_t DibHeaderBytes(const MetafileBytes& packed) {
  const DibHeader h = ReadHeader(packed);
  return h.tableAt + h.colors * h.entryBytes;
}

std::optional<backend::Pixels> DecodeDib(const MetafileBytes& info, const MetafileBytes& bits,
                                         bool paletteIndices) {
  const DibHeader h = ReadHeader(info);
  if (h.compression != kRgb && h.compression != kBitfields) return std::nullopt;
  if (paletteIndices && h.bits <= 8) return std::nullopt;
  const int width = static_cast<int>(h.width), height = static_cast<int>(std::abs(h.height));
  const std::size_t stride = (static_cast<std::size_t>(width) * h.bits + 31) / 32 * 4;
  if (stride * height > bits.Size()) throw BadMetafile{};
  std::vector<std::uint32_t> table(h.colors);
  for (std::size_t i = 0; i < h.colors; ++i) {
    const std::size_t at = h.tableAt + i * h.entryBytes;
    table[i] = 0xFF000000u | (info.U8(at + 2) << 16) | (info.U8(at + 1) << 8) | info.U8(at);
  }
  backend::Pixels pixels(width, height);
  for (int row = 0; row < height; ++row) {
    const int y = h.height < 0 ? row : height - 1 - row;
    const std::size_t rowAt = row * stride;
    for (int x = 0; x < width; ++x) {
      std::uint32_t& out = pixels.At(x, y);
      if (h.bits <= 8) {
        const std::size_t bit = static_cast<std::size_t>(x) * h.bits;
        const unsigned byte = bits.U8(rowAt + bit / 8);
        const unsigned index = (byte >> (8 - h.bits - bit % 8)) & ((1u << h.bits) - 1);
        out = index < table.size() ? table[index] : 0xFF000000u;
      } else if (h.bits == 24) {
        const std::size_t at = rowAt + x * 3;
        out = 0xFF000000u | (bits.U8(at + 2) << 16) | (bits.U8(at + 1) << 8) | bits.U8(at);
      } else {
        const std::uint32_t v = h.bits == 16 ? bits.U16(rowAt + x * 2) : bits.U32(rowAt + x * 4);
        out = 0xFF000000u | (Channel(v, h.masks[0]) << 16) | (Channel(v, h.masks[1]) << 8) |
              Channel(v, h.masks[2]);
      }
    }
  }
  return pixels;
}

backend::Pixels CropPixels(const backend::Pixels& pixels, long long x, long long y, long long w,
                           long long h) {
  const long long left = std::max(0LL, x), top = std::max(0LL, y);
  const long long right = std::min<long long>(pixels.width, x + w);
  const long long bottom = std::min<long long>(pixels.height, y + h);
  if (right <= left || bottom <= top ||
      (right - left == pixels.width && bottom - top == pixels.height))
    return pixels;
  backend::Pixels cropped(static_cast<int>(right - left), static_cast<int>(bottom - top));
  for (int row = 0; row < cropped.height; ++row)
    for (int col = 0; col < cropped.width; ++col)
      cropped.At(col, row) = pixels.At(static_cast<int>(left) + col, static_cast<int>(top) + row);
  return cropped;
}

}  // namespace formats
