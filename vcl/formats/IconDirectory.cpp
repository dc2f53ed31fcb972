#include "vcl/formats/IconDirectory.h"

#include <cstdint>

#include "vcl/formats/ByteReader.h"
#include "vcl/formats/DibHeader.h"

namespace formats {
namespace {

// ICONDIR: reserved (0), the type (1 for icons), the number of entries that follow it.
struct IconDirFields {
  static constexpr std::size_t kReserved = 0, kType = 2, kCount = 4, kBytes = 6;
};
// ICONDIRENTRY: the image's width and height (one byte each), its bits per pixel, and its bytes
// and their offset in the file.
struct IconEntryFields {
  static constexpr std::size_t kWidth = 0, kHeight = 1, kBitCount = 6, kImageBytes = 8,
                               kImageOffset = 12, kBytes = 16;
};

constexpr unsigned kStandardSize = 32, kLargestSide = 256;
constexpr std::string_view kPngSignature("\x89PNG\r\n\x1A\n", 8);

// The PNG's header chunk comes first: its type, then the width and height.
struct PngFields {
  static constexpr std::size_t kFirstChunkType = 12, kWidth = 16, kHeight = 20;
};

bool IsPng(std::string_view image) {
  return image.substr(0, kPngSignature.size()) == kPngSignature;
}

bool PngFits(const ByteReader& png) {
  if (!png.Holds(PngFields::kHeight, 4) || png.Text(PngFields::kFirstChunkType, 4) != "IHDR")
    return false;
  const std::uint32_t width = png.BigU32(PngFields::kWidth);
  const std::uint32_t height = png.BigU32(PngFields::kHeight);
  return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

// A bitmap image: its info header, colour table, colour rows and mask rows (the height counts
// both).
bool BitmapFits(const ByteReader& image) {
  if (image.Size() < DibHeader::kInfoBytes) return false;
  const std::optional<DibHeader> h = ReadDibHeader(image);
  if (!h || h->Core()) return false;
  if (h->width <= 0 || h->height <= 0 || h->width > kLargestSide || h->height > 2 * kLargestSide)
    return false;
  if (!h->StandardDepth() || !h->ColorsIndexable()) return false;
  const std::uint64_t rows = h->Rows() / 2;
  const std::uint64_t colourRow = h->RowBytes(), maskRow = DibRowBytes(h->Columns(), 1);
  return h->headerBytes + h->TableBytes() + rows * (colourRow + maskRow) <= image.Size();
}

bool ImageFits(const ByteReader& image) {
  return IsPng(image.Text(0, image.Size())) ? PngFits(image) : BitmapFits(image);
}

void PutU32(std::string& s, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The image of the directory entry at entry; throws Malformed when it lies outside the file.
ByteReader EntryImage(const ByteReader& ico, std::size_t entry) {
  return ico.Part(ico.U32(entry + IconEntryFields::kImageOffset),
                  ico.U32(entry + IconEntryFields::kImageBytes));
}

}  // namespace

std::optional<std::string> SelectIconImage(std::string_view icoFile) try {
  const ByteReader ico(icoFile);
  if (!ico.Holds(0, IconDirFields::kBytes) || ico.U16(IconDirFields::kReserved) != 0 ||
      ico.U16(IconDirFields::kType) != 1)
    return std::nullopt;
  const unsigned count = ico.U16(IconDirFields::kCount);
  if (count == 0 || !ico.Holds(IconDirFields::kBytes, count * IconEntryFields::kBytes))
    return std::nullopt;
  std::size_t best = 0;
  unsigned bestBits = 0;
  for (unsigned i = 0; i < count; ++i) {
    const std::size_t entry = IconDirFields::kBytes + i * IconEntryFields::kBytes;
    if (!ImageFits(EntryImage(ico, entry))) return std::nullopt;
    const unsigned width = ico.U8(entry + IconEntryFields::kWidth);
    const unsigned height = ico.U8(entry + IconEntryFields::kHeight);
    const unsigned bits = ico.U16(entry + IconEntryFields::kBitCount);
    if (width == kStandardSize && height == kStandardSize && (!best || bits > bestBits)) {
      best = entry;
      bestBits = bits;
    }
  }
  if (!best) return std::string(icoFile);
  // The directory of that one entry, its image right after it.
  std::string one(ico.Text(0, IconDirFields::kBytes));
  one[IconDirFields::kCount] = 1, one[IconDirFields::kCount + 1] = 0;
  one += ico.Text(best, IconEntryFields::kBytes);
  PutU32(one, IconDirFields::kBytes + IconEntryFields::kImageOffset,
         IconDirFields::kBytes + IconEntryFields::kBytes);
  const ByteReader image = EntryImage(ico, best);
  one += image.Text(0, image.Size());
  return one;
} catch (const Malformed&) {
  return std::nullopt;
}

std::optional<std::string_view> IconPng(std::string_view icoFile) try {
  const ByteReader ico(icoFile);
  if (!ico.Holds(0, IconDirFields::kBytes + IconEntryFields::kBytes) ||
      ico.U16(IconDirFields::kCount) == 0)
    return std::nullopt;
  const ByteReader image = EntryImage(ico, IconDirFields::kBytes);
  const std::string_view bytes = image.Text(0, image.Size());
  if (!IsPng(bytes)) return std::nullopt;
  return bytes;
} catch (const Malformed&) {
  return std::nullopt;
}

}  // namespace formats
