/*
 * Converts text between Windows-1252 bytes and UTF-8 and compares it by that code page's case
 * rules. Towards UTF-8, a byte becomes a code point and then its encoding. The other way, UTF-8 is
 * decoded a character at a time and matched to a byte, with the look-alike table as an optional
 * second try before '?'. Upper-casing joins both paths: character to byte, capital, and back to
 * UTF-8.
 */
#include "vcl/base/Ansi.h"

#include <array>
#include <cstdint>
#include <optional>

#include "vcl/base/AnsiBestFit.h"

namespace {

// 0x80-0x9F; the undefined bytes map to the C1 control of the same number.
constexpr std::array<char16_t, 32> kHighBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePoint(unsigned char b) {
  return (b >= 0x80 && b <= 0x9F) ? kHighBlock[b - 0x80] : b;
}

// Inverse of CodePoint. The index in kHighBlock gives the byte: U+20AC at index 0 is 0x80, U+0178
// at index 31 is 0x9F. U+0080 is not in the block, so it has no byte.
std::optional<unsigned char> AnsiByte(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (unsigned i = 0; i < kHighBlock.size(); ++i)
    if (kHighBlock[i] == cp) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

unsigned char UpperByte(unsigned char b) {
  if (b >= 'a' && b <= 'z') return b - 0x20;
  // These letters lie 0x20 above their capitals: 0xE9 (é) gives 0xC9. ß (0xDF) is below the range
  // and stays; ÷ would otherwise turn into ×, 0xD7.
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return b - 0x20;  // ÷ has no capital
  switch (b) {
    case 0x9A:
      return 0x8A;  // š
    case 0x9C:
      return 0x8C;  // œ
    case 0x9E:
      return 0x8E;  // ž
    case 0xFF:
      return 0x9F;  // ÿ
    default:
      return b;
  }
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // U+20AC gives E2 82 AC: the top 4 bits, then two groups of 6.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// One character of UTF-8 from s at i: its code point and length; nullopt (length 1) when
// malformed, overlong or a surrogate.
struct Decoded {
  std::optional<char32_t> cp;
  std::size_t length = 1;
};

// Needs i inside s. A failure keeps length 1, so the caller moves on by one byte and can pick up
// the next valid character.
Decoded DecodeAt(std::string_view s, std::size_t i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) return {b0, 1};
  std::size_t n;
  char32_t cp, min;
  if ((b0 & 0xE0) == 0xC0) {
    n = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    n = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    n = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return {};
  }
  if (i + n > s.size()) return {};
  for (std::size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return {};
    cp = (cp << 6) | (b & 0x3F);
  }
  // min refuses longer forms than needed: C0 80 decodes to 0, below 0x80.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
  return {cp, n};
}

std::string ToAnsi(std::string_view utf8, bool bestFit) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const Decoded d = DecodeAt(utf8, i);
    auto byte = d.cp ? AnsiByte(*d.cp) : std::nullopt;
    // Malformed input has no code point to look up, so it goes straight to '?', one for each byte
    // skipped.
    if (!byte && d.cp && bestFit) byte = AnsiBestFit(*d.cp);
    out += static_cast<char>(byte ? *byte : '?');
    i += d.length;
  }
  return out;
}

}  // namespace

std::string AnsiToUtf8(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size());
  for (char c : ansi) AppendUtf8(out, CodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToAnsi(std::string_view utf8) {
  return ToAnsi(utf8, false);
}

std::string Utf8ToAnsiBestFit(std::string_view utf8) {
  return ToAnsi(utf8, true);
}

std::string AnsiUpperCase(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const Decoded d = DecodeAt(utf8, i);
    const auto byte = d.cp ? AnsiByte(*d.cp) : std::nullopt;
    if (byte)
      AppendUtf8(out, CodePoint(UpperByte(*byte)));
    else
      out.append(utf8.substr(i, d.length));
    i += d.length;
  }
  return out;
}

bool AnsiSameText(std::string_view a, std::string_view b) {
  return AnsiUpperCase(a) == AnsiUpperCase(b);
}

char AnsiUpperChar(char ansi) {
  return static_cast<char>(UpperByte(static_cast<unsigned char>(ansi)));
}
