#pragma once
// Small WMF and EMF files put together record by record, for the players' tests.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace metafile_test {

inline void Put16(std::string& s, int v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
inline void Put32(std::string& s, std::int64_t v) {
  Put16(s, static_cast<int>(v & 0xFFFF));
  Put16(s, static_cast<int>((v >> 16) & 0xFFFF));
}

// A WMF record of 16-bit parameters (in the record's own order), its size worked out.
inline std::string WmfRecord(int function, std::initializer_list<int> words,
                             const std::string& tail = "") {
  std::string r;
  Put32(r, 3 + static_cast<std::int64_t>(words.size()) +
               static_cast<std::int64_t>(tail.size() + 1) / 2);
  Put16(r, function);
  for (int w : words) Put16(r, w);
  r += tail;
  if (tail.size() % 2) r += '\0';
  return r;
}

// A placeable WMF of width × height pixels (at 96 units an inch) with its end record added.
inline std::string Wmf(const std::vector<std::string>& records, int width = 96, int height = 64,
                       int objects = 8) {
  std::string body;
  for (const std::string& r : records) body += r;
  body += WmfRecord(0, {});
  std::string placeable;
  Put32(placeable, 0x9AC6CDD7);
  for (int v : {0, 0, 0, width, height, 96}) Put16(placeable, v);
  Put32(placeable, 0);
  int checksum = 0;
  for (std::size_t i = 0; i < placeable.size(); i += 2)
    checksum ^= static_cast<unsigned char>(placeable[i]) |
                (static_cast<unsigned char>(placeable[i + 1]) << 8);
  Put16(placeable, checksum);
  std::string header;
  for (int v : {1, 9, 0x300}) Put16(header, v);
  Put32(header, 9 + static_cast<std::int64_t>(body.size() / 2));
  Put16(header, objects);
  Put32(header, 0);
  Put16(header, 0);
  return placeable + header + body;
}

// An EMF record of 32-bit values followed by raw bytes, padded to whole words.
inline std::string EmfRecord(std::uint32_t type, std::initializer_list<std::int64_t> values,
                             std::string tail = "") {
  while (tail.size() % 4) tail += '\0';
  std::string r;
  Put32(r, type);
  Put32(r,
        8 + static_cast<std::int64_t>(values.size()) * 4 + static_cast<std::int64_t>(tail.size()));
  for (std::int64_t v : values) Put32(r, v);
  return r + tail;
}

// An EMF of width × height pixels on a 96-dpi reference device, with its end record added.
inline std::string Emf(const std::vector<std::string>& records, int width = 96, int height = 64) {
  std::string body;
  for (const std::string& r : records) body += r;
  body += EmfRecord(14, {0, 16, 20});
  std::string h;
  for (std::int64_t v : {0, 0, width - 1, height - 1}) Put32(h, v);
  for (std::int64_t v : {0, 0, width * 2540 / 96, height * 2540 / 96}) Put32(h, v);
  Put32(h, 0x464D4520);
  Put32(h, 0x10000);
  Put32(h, 88 + static_cast<std::int64_t>(body.size()));
  Put32(h, static_cast<std::int64_t>(records.size()) + 2);
  Put16(h, 16);
  Put16(h, 0);
  for (std::int64_t v : {0, 0, 0}) Put32(h, v);
  for (std::int64_t v : {1024, 768, 271, 203}) Put32(h, v);
  std::string header;
  Put32(header, 1);
  Put32(header, 88);
  return header + h + body;
}

// Two 16-bit coordinates packed as a 32-bit value, x first, as the 16-bit EMF records hold them.
inline std::int64_t Point16(int x, int y) {
  return (x & 0xFFFF) | (static_cast<std::int64_t>(y & 0xFFFF) << 16);
}

// A 32-bit float's bits, as EMF records hold angles and transforms.
inline std::int64_t FloatBits(float f) {
  std::uint32_t bits;
  static_assert(sizeof bits == sizeof f);
  std::memcpy(&bits, &f, sizeof f);
  return bits;
}

// A bottom-up 24-bit DIB (its info header, then its rows) of the 0xRRGGBB pixels, rows given
// top first.
inline std::string Dib24(int width, const std::vector<std::uint32_t>& topDown) {
  const int height = static_cast<int>(topDown.size()) / width;
  std::string dib;
  for (std::int64_t v : {40, width, height}) Put32(dib, v);
  Put16(dib, 1);
  Put16(dib, 24);
  for (int i = 0; i < 6; ++i) Put32(dib, 0);
  for (int row = height - 1; row >= 0; --row) {
    std::string bytes;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t c = topDown[row * width + x];
      bytes += static_cast<char>(c & 0xFF);
      bytes += static_cast<char>((c >> 8) & 0xFF);
      bytes += static_cast<char>((c >> 16) & 0xFF);
    }
    while (bytes.size() % 4) bytes += '\0';
    dib += bytes;
  }
  return dib;
}

// EMR_STRETCHDIBITS of the whole of a DIB (no colour table) onto the destination.
inline std::string EmfStretchDib(int x, int y, int w, int h, int dibWidth, int dibHeight,
                                 const std::string& dib, std::uint32_t rop) {
  return EmfRecord(81,
                   {0, 0, 0, 0, x, y, 0, 0, dibWidth, dibHeight, 80, 40, 120,
                    static_cast<std::int64_t>(dib.size()) - 40, 0, rop, w, h},
                   dib);
}

}  // namespace metafile_test
