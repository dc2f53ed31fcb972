#pragma once
// Just enough of the BMP, ICO and JPEG layouts to check the embedded pictures: their headers,
// and the pixels of an 8-bit BMP.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace pictures {

using Bytes = std::span<const unsigned char>;

struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
  int Luma() const { return 299 * r + 587 * g + 114 * b; }
};

struct BmpHeader {
  std::uint32_t file_size;  // as the file header states it
  std::uint32_t pixel_offset;
  std::uint32_t info_size;
  std::int32_t width;
  std::int32_t height;  // negative for a top-down picture
  std::uint16_t bits;
  std::uint32_t compression;
  std::uint32_t colours_used;
};
std::optional<BmpHeader> ReadBmpHeader(Bytes file);

// An uncompressed 8-bit BMP with its palette; nullopt for anything else or when truncated.
class Bmp8 {
 public:
  static std::optional<Bmp8> Parse(Bytes file);
  int Width() const { return header_.width; }
  int Height() const { return header_.height < 0 ? -header_.height : header_.height; }
  int PaletteSize() const { return header_.colours_used ? header_.colours_used : 256; }
  Rgb At(int x, int y) const;  // y = 0 is the top row

 private:
  Bmp8(Bytes file, BmpHeader header) : file_(file), header_(header) {}
  Bytes file_;
  BmpHeader header_;
};

struct IconHeader {
  int count;
  int width, height;  // as listed in the directory
  std::uint32_t image_size, image_offset;
  std::int32_t dib_width, dib_height;  // the image's own header; height spans XOR and AND
  std::uint16_t dib_bits;
  std::uint32_t dib_colours_used;
};
std::optional<IconHeader> ReadIconHeader(Bytes file);

struct Size {
  int width, height;
};
// The frame size from a JPEG's start-of-frame segment.
std::optional<Size> ReadJpegSize(Bytes file);

}  // namespace pictures
