/*
 * Reads fixed-offset fields out of BMP, ICO and JPEG bytes held in spans, without copying. The
 * little-endian and big-endian helpers do no range checks, so each reader tests the size before it
 * calls them and returns nullopt when the test fails. Bmp8::Parse builds on ReadBmpHeader and
 * checks that palette and rows fit the file; At then relies on those checks when it looks a pixel
 * up.
 */
#include "tests/assets/PictureFileHeaders.h"

namespace pictures {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;

// Starts at the highest byte and shifts down: 36 04 00 00 (hex) gives 0x436, which is 1078. At
// most four bytes fit the result.
std::uint32_t Le(Bytes b, std::size_t at, int count) {
  std::uint32_t v = 0;
  for (int i = count - 1; i >= 0; --i) v = (v << 8) | b[at + i];
  return v;
}

std::uint32_t Be16(Bytes b, std::size_t at) {
  return (std::uint32_t{b[at]} << 8) | b[at + 1];
}

}  // namespace

std::optional<BmpHeader> ReadBmpHeader(Bytes file) {
  if (file.size() < kFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M')
    return std::nullopt;
  // Offsets into info count from the info header; the furthest read ends at byte 36 of its 40.
  const Bytes info = file.subspan(kFileHeaderSize);
  return BmpHeader{Le(file, 2, 4),
                   Le(file, 10, 4),
                   Le(info, 0, 4),
                   static_cast<std::int32_t>(Le(info, 4, 4)),
                   static_cast<std::int32_t>(Le(info, 8, 4)),
                   static_cast<std::uint16_t>(Le(info, 14, 2)),
                   Le(info, 16, 4),
                   Le(info, 32, 4)};
}

std::optional<Bmp8> Bmp8::Parse(Bytes file) {
  const auto header = ReadBmpHeader(file);
  if (!header || header->info_size < kInfoHeaderSize || header->bits != 8 ||
      header->compression != 0 || header->width <= 0 || header->height == 0 ||
      header->colours_used > 256)
    return std::nullopt;
  // Built before the layout is checked, only to use PaletteSize and Height; no pixel is read yet.
  const Bmp8 bmp(file, *header);
  // A palette entry takes four bytes: with a 40-byte info header and 256 colours the palette ends
  // at 14 + 40 + 1024 = 1078.
  const std::size_t palette_end =
      kFileHeaderSize + header->info_size + 4 * static_cast<std::size_t>(bmp.PaletteSize());
  // Rows are padded to a multiple of four bytes, so a width of 173 takes 176.
  const std::size_t stride = (static_cast<std::size_t>(header->width) + 3) & ~std::size_t{3};
  if (header->pixel_offset < palette_end ||
      header->pixel_offset + stride * bmp.Height() > file.size())
    return std::nullopt;
  return bmp;
}

Rgb Bmp8::At(int x, int y) const {
  const std::size_t stride = (static_cast<std::size_t>(Width()) + 3) & ~std::size_t{3};
  // A positive height means the bottom row is stored first: with height 10, y = 0 reads stored row
  // 9.
  const std::size_t row = header_.height > 0 ? Height() - 1 - y : y;
  const unsigned index = file_[header_.pixel_offset + row * stride + x];
  const std::size_t entry = kFileHeaderSize + header_.info_size + 4 * index;
  return {file_[entry + 2], file_[entry + 1], file_[entry]};  // stored blue, green, red
}

std::optional<IconHeader> ReadIconHeader(Bytes file) {
  constexpr std::size_t kDirectorySize = 6, kEntrySize = 16;
  if (file.size() < kDirectorySize + kEntrySize || Le(file, 0, 2) != 0 || Le(file, 2, 2) != 1)
    return std::nullopt;
  IconHeader icon{};
  icon.count = static_cast<int>(Le(file, 4, 2));
  const Bytes entry = file.subspan(kDirectorySize);
  // One byte cannot hold 256, so the format writes it as 0.
  icon.width = entry[0] ? entry[0] : 256;
  icon.height = entry[1] ? entry[1] : 256;
  icon.image_size = Le(entry, 8, 4);
  icon.image_offset = Le(entry, 12, 4);
  // Only the first directory entry is followed. Its 40-byte header must lie inside the file before
  // the fields below are read; image_size is passed on unchecked.
  if (icon.image_offset + std::size_t{kInfoHeaderSize} > file.size()) return std::nullopt;
  const Bytes dib = file.subspan(icon.image_offset);
  icon.dib_width = static_cast<std::int32_t>(Le(dib, 4, 4));
  icon.dib_height = static_cast<std::int32_t>(Le(dib, 8, 4));
  icon.dib_bits = static_cast<std::uint16_t>(Le(dib, 14, 2));
  icon.dib_colours_used = Le(dib, 32, 4);
  return icon;
}

std::optional<Size> ReadJpegSize(Bytes file) {
  if (file.size() < 4 || file[0] != 0xFF || file[1] != 0xD8) return std::nullopt;
  std::size_t at = 2;
  // Nine bytes from the marker reach the end of the width field, the last one read.
  while (at + 9 <= file.size() && file[at] == 0xFF) {
    const unsigned marker = file[at + 1];
    // C4, C8 and CC lie in the same range but do not start a frame.
    const bool start_of_frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (start_of_frame)
      return Size{static_cast<int>(Be16(file, at + 7)), static_cast<int>(Be16(file, at + 5))};
    // The length counts its own two bytes but not the marker's: a length of 16 moves on by 18.
    // Even a length of 0 moves on by 2, so the loop ends.
    at += 2 + Be16(file, at + 2);
  }
  return std::nullopt;
}

}  // namespace pictures
