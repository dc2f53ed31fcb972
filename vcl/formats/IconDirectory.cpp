#include "vcl/formats/IconDirectory.h"

#include <cstdint>

namespace {

constexpr std::size_t kHeaderBytes = 6, kEntryBytes = 16;
constexpr unsigned kStandardSize = 32;

unsigned U16(std::string_view s, std::size_t at) {
  return static_cast<unsigned char>(s[at]) | (static_cast<unsigned char>(s[at + 1]) << 8);
}
std::uint32_t U32(std::string_view s, std::size_t at) {
  return U16(s, at) | (U16(s, at + 2) << 16);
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
