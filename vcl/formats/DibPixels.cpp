#include "vcl/formats/DibPixels.h"

#include <algorithm>
#include <vector>

#include "vcl/formats/DibHeader.h"
#include "vcl/formats/PictureHeaders.h"

namespace formats {
namespace {

// The escapes of run-length bitmaps: a run of count 0 followed by one of these.
constexpr unsigned kRunEndOfLine = 0, kRunEndOfBitmap = 1, kRunDelta = 2;

// A bitmap header the players draw, with the red, green and blue masks of its 16- and 32-bit
// pixels (5-5-5 unless the header says otherwise).
struct PlayedDib {
  DibHeader header;
  std::uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
};

PlayedDib ReadPlayedDib(const ByteReader& info) {
  const std::optional<DibHeader> header = ReadDibHeader(info);
  if (!header || !header->StandardDepth() || !header->ColorsIndexable()) throw Malformed{};
  PlayedDib dib{*header};
  const DibHeader& h = dib.header;
  if (h.compression == DibHeader::kBitfields) {
    if (h.bits != 16 && h.bits != 32) throw Malformed{};
    for (int i = 0; i < 3; ++i) dib.masks[i] = info.U32(DibHeader::kMasksAt + 4 * i);
  } else if (h.bits == 32) {
    dib.masks[0] = 0xFF0000, dib.masks[1] = 0xFF00, dib.masks[2] = 0xFF;
  }
  if (h.width <= 0 || !FitsPictureLimits(h.width, static_cast<long long>(h.Rows())))
    throw Malformed{};
  if (h.TableBytes() > info.Size() - std::min<std::uint64_t>(info.Size(), h.TableAt()))
    throw Malformed{};
  return dib;
}

// The channel under mask, scaled to 0..255.
std::uint32_t Channel(std::uint32_t value, std::uint32_t mask) {
  if (!mask) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  const std::uint32_t top = mask >> shift;
  return ((value & mask) >> shift) * 255 / top;
}

// The colour indexes of a run-length bitmap (8 or 4 bits a pixel), rows from the bottom; the
// pixels a run skips or leaves keep index 0. The runs never write outside the picture.
std::vector<std::uint8_t> RunLengthIndexes(const ByteReader& bits, int width, int height,
                                           unsigned depth) {
  std::vector<std::uint8_t> indexes(static_cast<std::size_t>(width) * height, 0);
  long long x = 0, y = 0;  // y counted from the bottom row
  auto put = [&](unsigned index) {
    if (x < width && y < height)
      indexes[static_cast<std::size_t>(height - 1 - y) * width + x] = index;
    ++x;
  };
  std::size_t at = 0;
  while (at + 2 <= bits.Size() && y < height) {
    const unsigned count = bits.U8(at), value = bits.U8(at + 1);
    at += 2;
    if (count > 0) {
      for (unsigned i = 0; i < count && x < width; ++i)
        put(depth == 8 ? value : (i % 2 == 0 ? value >> 4 : value & 0xF));
      continue;
    }
    switch (value) {
      case kRunEndOfLine:
        x = 0, ++y;
        break;
      case kRunEndOfBitmap:
        return indexes;
      case kRunDelta:
        if (at + 2 > bits.Size()) return indexes;
        x += bits.U8(at), y += bits.U8(at + 1);
        at += 2;
        break;
      default: {  // value pixels as they are, padded to a whole 16-bit word
        const std::size_t bytes = depth == 8 ? value : (value + 1) / 2;
        if (at + bytes > bits.Size()) return indexes;
        for (unsigned i = 0; i < value && x < width; ++i) {
          const unsigned byte = bits.U8(at + (depth == 8 ? i : i / 2));
          put(depth == 8 ? byte : (i % 2 == 0 ? byte >> 4 : byte & 0xF));
        }
        at += (bytes + 1) / 2 * 2;
      }
    }
  }
  return indexes;
}

}  // namespace

std::uint32_t DibRows(const ByteReader& info) {
  return static_cast<std::uint32_t>(ReadPlayedDib(info).header.Rows());
}

std::size_t DibHeaderBytes(const ByteReader& packed) {
  const DibHeader h = ReadPlayedDib(packed).header;
  return h.TableAt() + h.TableBytes();
}

std::optional<backend::Pixels> DecodeDib(const ByteReader& info, const ByteReader& bits,
                                         bool paletteIndices, bool premultipliedAlpha) {
  const PlayedDib dib = ReadPlayedDib(info);
  const DibHeader& h = dib.header;
  const bool runLength = (h.compression == DibHeader::kRle8 && h.bits == 8) ||
                         (h.compression == DibHeader::kRle4 && h.bits == 4);
  if (h.compression != DibHeader::kRgb && h.compression != DibHeader::kBitfields && !runLength)
    return std::nullopt;
  if (paletteIndices && h.bits <= 8) return std::nullopt;
  const int width = static_cast<int>(h.width), height = static_cast<int>(h.Rows());
  if (runLength) {
    // Run-length rows go from the bottom only.
    if (h.height < 0) return std::nullopt;
    const std::vector<std::uint8_t> indexes = RunLengthIndexes(bits, width, height, h.bits);
    backend::Pixels pixels(width, height);
    for (std::size_t i = 0; i < indexes.size(); ++i) {
      const std::size_t at = h.TableAt() + indexes[i] * h.EntryBytes();
      pixels.argb[i] = indexes[i] < h.Colors() ? 0xFF000000u | (info.U8(at + 2) << 16) |
                                                     (info.U8(at + 1) << 8) | info.U8(at)
                                               : 0xFF000000u;
    }
    return pixels;
  }
  const std::size_t stride = h.RowBytes();
  if (stride * height > bits.Size()) throw Malformed{};
  std::vector<std::uint32_t> table(h.Colors());
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::size_t at = h.TableAt() + i * h.EntryBytes();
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
        out = 0xFF000000u | (Channel(v, dib.masks[0]) << 16) | (Channel(v, dib.masks[1]) << 8) |
              Channel(v, dib.masks[2]);
        if (premultipliedAlpha && h.bits == 32) out = backend::Unpremultiply(v);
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
