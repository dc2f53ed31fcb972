// PNG files written by hand: 8-bit RGBA rows in stored (uncompressed) deflate blocks. Frames saved
// for a developer to look at need no compression, and so no compression library.

#include <array>
#include <cstdint>
#include <string>

#include "vcl/platform/Drawing.h"
#include "vcl/platform/win32/WinApi.h"
#include "vcl/platform/win32/WinHandle.h"
#include "vcl/platform/win32/WinPaths.h"

namespace backend {
namespace {

// Sums bytes from index from to the end, so a caller can check the tail of a string it is still
// building. The table is built once, on the first call.
std::uint32_t Crc32(const std::string& bytes, std::size_t from) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = from; i < bytes.size(); ++i)
    crc = table[(crc ^ static_cast<unsigned char>(bytes[i])) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

void PutU32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

// The length counts data alone, while the CRC covers type and data. That is why start is taken
// after the length is written and before the type.
void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out += type;
  out += data;
  PutU32(out, Crc32(out, start));
}

// A zlib stream of stored blocks, each at most 65535 bytes.
std::string Stored(const std::string& raw) {
  std::string out("\x78\x01", 2);
  std::size_t pos = 0;
  // The body runs once even for empty input, since the stream needs a final block. 70000 bytes
  // make two blocks: 65535 with flag 0, then 4465 with flag 1.
  do {
    const std::size_t length = std::min<std::size_t>(raw.size() - pos, 65535);
    out += static_cast<char>(pos + length == raw.size() ? 1 : 0);
    out += static_cast<char>(length & 0xFF);
    out += static_cast<char>(length >> 8);
    // The length goes in again with its bits inverted, low byte first like the length itself; a
    // decoder compares the two.
    out += static_cast<char>(~length & 0xFF);
    out += static_cast<char>((~length >> 8) & 0xFF);
    out.append(raw, pos, length);
    pos += length;
  } while (pos < raw.size());
  std::uint32_t a = 1, b = 0;  // Adler-32
  for (unsigned char c : raw) {
    // Reducing at every byte keeps both sums below 65521, so neither can overflow and b fits the
    // upper 16 bits.
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  PutU32(out, (b << 16) | a);
  return out;
}

std::string Encode(const Pixels& pixels) {
  std::string header;
  PutU32(header, static_cast<std::uint32_t>(pixels.width));
  PutU32(header, static_cast<std::uint32_t>(pixels.height));
  // The explicit 5 is needed: without it the string would end at its first zero byte.
  header +=
      std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
  std::string raw;
  // One filter byte and four bytes a pixel in each row: 2 by 3 pixels take 9 * 3 = 27 bytes.
  raw.reserve(static_cast<std::size_t>(pixels.width * 4 + 1) * pixels.height);
  for (int y = 0; y < pixels.height; ++y) {
    raw += '\0';  // no filter
    for (int x = 0; x < pixels.width; ++x) {
      const std::uint32_t p = pixels.At(x, y);
      // From 0xAARRGGBB to the file's order R, G, B, A: 0x80112233 becomes 11 22 33 80.
      for (int shift : {16, 8, 0, 24}) raw += static_cast<char>((p >> shift) & 0xFF);
    }
  }
  std::string png("\x89PNG\r\n\x1a\n", 8);
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", Stored(raw));
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace

bool SavePng(const Pixels& pixels, const std::string& path) {
  // Checked before the file is opened, because CREATE_ALWAYS would empty an existing one.
  if (pixels.Empty()) return false;
  const std::string png = Encode(pixels);
  const HANDLE opened = CreateFileW(win32::SystemPath(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) return false;
  const win32::UniqueHandle file(opened);
  DWORD written = 0;
  // A write that succeeds but falls short counts as a failure too.
  return WriteFile(opened, png.data(), static_cast<DWORD>(png.size()), &written, nullptr) &&
         written == png.size();
}

}  // namespace backend
