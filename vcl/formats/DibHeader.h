#pragma once
// The header of a device-independent bitmap, as BMP files, icon images and metafile records hold
// it: the OS/2 core header (BITMAPCOREHEADER) or an info header (BITMAPINFOHEADER and its longer
// versions), followed by the colour table. Each reader of a bitmap decides which headers it
// takes; the header only reads their fields and works out where the parts after it lie.
#include <cstdint>
#include <optional>

#include "vcl/formats/ByteReader.h"

namespace formats {

// A row's bytes for width pixels of bits each: whole 32-bit words.
constexpr std::uint64_t DibRowBytes(std::uint64_t width, unsigned bits) {
  return (width * bits + 31) / 32 * 4;
}

struct DibHeader {
  // The sizes of the headers: the core one and the shortest info one.
  static constexpr std::uint32_t kCoreBytes = 12, kInfoBytes = 40;
  // Compressions.
  static constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3;
  // The red, green and blue masks of bit-field pixels: after a plain info header, as part of the
  // longer ones.
  static constexpr std::size_t kMasksAt = 40, kMasksBytes = 12;

  std::uint32_t headerBytes = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;  // negative for rows from top to bottom
  unsigned bits = 0;        // per pixel
  std::uint32_t compression = kRgb;
  std::uint32_t declaredColors = 0;  // 0: as many as the depth can index

  bool Core() const { return headerBytes == kCoreBytes; }
  std::uint64_t Columns() const { return static_cast<std::uint64_t>(width < 0 ? -width : width); }
  std::uint64_t Rows() const { return static_cast<std::uint64_t>(height < 0 ? -height : height); }
  // One of the depths the system draws: 1, 4, 8, 16, 24 or 32 bits.
  bool StandardDepth() const {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
  }
  // Whether the declared colours are no more than the depth can index.
  bool ColorsIndexable() const { return bits > 8 || declaredColors <= (1u << bits); }
  // Entries of the colour table: the declared ones, or all the depth indexes.
  std::uint64_t Colors() const {
    return declaredColors ? declaredColors : bits <= 8 ? (std::uint64_t{1} << bits) : 0;
  }
  std::uint64_t EntryBytes() const { return Core() ? 3 : 4; }
  // The masks that follow a plain info header.
  std::uint64_t MaskBytes() const {
    return compression == kBitfields && headerBytes == kInfoBytes ? kMasksBytes : 0;
  }
  // Where the colour table starts and how long it is, from the header's start.
  std::uint64_t TableAt() const { return headerBytes + MaskBytes(); }
  std::uint64_t TableBytes() const { return Colors() * EntryBytes(); }
  std::uint64_t RowBytes() const { return DibRowBytes(Columns(), bits); }
};

// The header at the start of bytes: a core header (its sizes unsigned 16-bit ones, no
// compression and no declared colours) or an info header of 40 bytes or more; nullopt for a
// header of another size. Throws Malformed when bytes end inside the fields.
std::optional<DibHeader> ReadDibHeader(const ByteReader& bytes);

}  // namespace formats
