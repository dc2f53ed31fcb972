#include "vcl/formats/IconDirectory.h"

#include <algorithm>
#include <cstdint>
#include <vector>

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
// both). Some writers leave the mask out, and the system shows such an image whole: the bytes
// its mask lacks, or nullopt when the rest does not fit.
std::optional<std::size_t> BitmapMaskMissing(const ByteReader& image) {
  if (image.Size() < DibHeader::kInfoBytes) return std::nullopt;
  const std::optional<DibHeader> h = ReadDibHeader(image);
  if (!h || h->Core()) return std::nullopt;
  if (h->width <= 0 || h->height <= 0 || h->width > kLargestSide || h->height > 2 * kLargestSide)
    return std::nullopt;
  if (!h->StandardDepth() || !h->ColorsIndexable()) return std::nullopt;
  const std::uint64_t rows = h->Rows() / 2;
  const std::uint64_t colourRow = h->RowBytes(), maskRow = DibRowBytes(h->Columns(), 1);
  const std::uint64_t colours = h->headerBytes + h->TableBytes() + rows * colourRow;
  if (colours > image.Size()) return std::nullopt;
  return static_cast<std::size_t>(colours + rows * maskRow -
                                  std::min<std::uint64_t>(image.Size(), colours + rows * maskRow));
}

// The bytes an image lacks to be whole (none for a PNG), or nullopt when it does not fit.
std::optional<std::size_t> ImageMissing(const ByteReader& image) {
  if (IsPng(image.Text(0, image.Size())))
    return PngFits(image) ? std::optional<std::size_t>(0) : std::nullopt;
  return BitmapMaskMissing(image);
}

void PutU16(std::string& s, std::size_t at, std::uint16_t v) {
  s[at] = static_cast<char>(v & 0xFF), s[at + 1] = static_cast<char>(v >> 8);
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
  std::vector<std::size_t> entries, missing;
  for (unsigned i = 0; i < count; ++i) {
    const std::size_t entry = IconDirFields::kBytes + i * IconEntryFields::kBytes;
    const std::optional<std::size_t> lacks = ImageMissing(EntryImage(ico, entry));
    if (!lacks) return std::nullopt;
    entries.push_back(entry);
    missing.push_back(*lacks);
    const unsigned width = ico.U8(entry + IconEntryFields::kWidth);
    const unsigned height = ico.U8(entry + IconEntryFields::kHeight);
    const unsigned bits = ico.U16(entry + IconEntryFields::kBitCount);
    if (width == kStandardSize && height == kStandardSize && (!best || bits > bestBits)) {
      best = entry;
      bestBits = bits;
    }
  }
  if (best) {
    const std::size_t i = (best - IconDirFields::kBytes) / IconEntryFields::kBytes;
    entries = {best};
    missing = {missing[i]};
  } else if (std::all_of(missing.begin(), missing.end(), [](std::size_t m) { return m == 0; })) {
    return std::string(icoFile);
  }
  // The directory of those entries, their images after it, each mask that was left out
  // transparent nowhere.
  std::string out(ico.Text(0, IconDirFields::kBytes));
  PutU16(out, IconDirFields::kCount, static_cast<std::uint16_t>(entries.size()));
  for (std::size_t entry : entries) out += ico.Text(entry, IconEntryFields::kBytes);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::size_t at = IconDirFields::kBytes + i * IconEntryFields::kBytes;
    const ByteReader image = EntryImage(ico, entries[i]);
    PutU32(out, at + IconEntryFields::kImageOffset, static_cast<std::uint32_t>(out.size()));
    PutU32(out, at + IconEntryFields::kImageBytes,
           static_cast<std::uint32_t>(image.Size() + missing[i]));
    out += image.Text(0, image.Size());
    out.append(missing[i], '\0');
  }
  return out;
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
