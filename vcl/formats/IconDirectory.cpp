#include "vcl/formats/IconDirectory.h"

#include <cstdint>

namespace {

constexpr std::size_t kHeaderBytes = 6, kEntryBytes = 16;
constexpr unsigned kStandardSize = 32, kLargestSide = 256;
constexpr std::string_view kPngSignature("\x89PNG\r\n\x1A\n", 8);

unsigned U16(std::string_view s, std::size_t at) {
  return static_cast<unsigned char>(s[at]) | (static_cast<unsigned char>(s[at + 1]) << 8);
}
std::uint32_t U32(std::string_view s, std::size_t at) {
  return U16(s, at) | (U16(s, at + 2) << 16);
}

std::uint32_t BigU32(std::string_view s, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}

bool IsPng(std::string_view image) {
  return image.substr(0, kPngSignature.size()) == kPngSignature;
}

// A PNG's size from its header chunk, which comes first.
bool PngFits(std::string_view png) {
  constexpr std::size_t kSizeAt = 16;
  if (png.size() < kSizeAt + 8 || png.substr(12, 4) != "IHDR") return false;
  const std::uint32_t width = BigU32(png, kSizeAt), height = BigU32(png, kSizeAt + 4);
  return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

// A bitmap image: its header, colour table, colour rows and mask rows (the height counts both).
bool BitmapFits(std::string_view image) {
  constexpr std::size_t kInfoHeader = 40;
  if (image.size() < kInfoHeader || U32(image, 0) < kInfoHeader) return false;
  const std::int64_t width = static_cast<std::int32_t>(U32(image, 4));
  const std::int64_t height = static_cast<std::int32_t>(U32(image, 8));
  const unsigned bits = U16(image, 14);
  const std::uint64_t declared = U32(image, 32);
  if (width <= 0 || height <= 0 || width > kLargestSide || height > 2 * kLargestSide) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  if (bits <= 8 && declared > (1u << bits)) return false;
  const std::uint64_t colors = declared ? declared : bits <= 8 ? (1u << bits) : 0;
  const std::uint64_t rows = static_cast<std::uint64_t>(height) / 2;
  const std::uint64_t colourRow = (width * bits + 31) / 32 * 4, maskRow = (width + 31) / 32 * 4;
  return U32(image, 0) + colors * 4 + rows * (colourRow + maskRow) <= image.size();
}

void PutU32(std::string& s, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

std::optional<std::string> SelectIconImage(std::string_view ico) {
  if (ico.size() < kHeaderBytes || U16(ico, 0) != 0 || U16(ico, 2) != 1) return std::nullopt;
  const unsigned count = U16(ico, 4);
  if (count == 0 || ico.size() < kHeaderBytes + count * kEntryBytes) return std::nullopt;
  std::size_t best = 0;
  unsigned bestBits = 0;
  for (unsigned i = 0; i < count; ++i) {
    const std::size_t entry = kHeaderBytes + i * kEntryBytes;
    const std::uint32_t bytes = U32(ico, entry + 8), offset = U32(ico, entry + 12);
    if (offset > ico.size() || bytes > ico.size() - offset) return std::nullopt;
    const std::string_view image = ico.substr(offset, bytes);
    if (!(IsPng(image) ? PngFits(image) : BitmapFits(image))) return std::nullopt;
    const unsigned width = static_cast<unsigned char>(ico[entry]);
    const unsigned height = static_cast<unsigned char>(ico[entry + 1]);
    const unsigned bits = U16(ico, entry + 6);
    if (width == kStandardSize && height == kStandardSize && (!best || bits > bestBits)) {
      best = entry;
      bestBits = bits;
    }
  }
  if (!best) return std::string(ico);
  std::string one(ico.substr(0, kHeaderBytes));
  one[4] = 1, one[5] = 0;
  one += ico.substr(best, kEntryBytes);
  PutU32(one, kHeaderBytes + 12, kHeaderBytes + kEntryBytes);
  one += ico.substr(U32(ico, best + 12), U32(ico, best + 8));
  return one;
}

std::optional<std::string_view> IconPng(std::string_view ico) {
  if (ico.size() < kHeaderBytes + kEntryBytes || U16(ico, 4) == 0) return std::nullopt;
  const std::uint32_t bytes = U32(ico, kHeaderBytes + 8), offset = U32(ico, kHeaderBytes + 12);
  if (offset > ico.size() || bytes > ico.size() - offset) return std::nullopt;
  const std::string_view image = ico.substr(offset, bytes);
  if (!IsPng(image)) return std::nullopt;
  return image;
}
