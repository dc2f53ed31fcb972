/*
 * Builds an ELF image in memory, byte by byte. ElfNeeding first fills the string, dynamic and
 * version tables, then fixes the file offsets, because each depends on the sizes before it. The
 * image is the 64-byte header, the three tables in that order, then the section headers; the tests
 * that cut or damage it count on this order.
 */
#include "tests/support/ElfFixture.h"

#include <cstdint>

namespace {

// Writes the low byte first and grows the buffer with zeros as needed, so skipped fields read as
// zero. 62 on two bytes becomes 3E 00.
void Put(std::string& out, std::size_t at, std::uint64_t value, int width) {
  if (out.size() < at + width) out.resize(at + width, '\0');
  for (int i = 0; i < width; ++i) out[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

// Gives the offset of a name, adding it only when absent. The search includes the closing NUL, so
// a beginning of a longer name does not match. In a fresh table "libc.so.6" lands at 11 - 9 - 1 =
// 1.
std::uint32_t Name(std::string& strings, const std::string& name) {
  const auto at = strings.find(name + '\0');
  if (at != std::string::npos) return static_cast<std::uint32_t>(at);
  strings += name + '\0';
  return static_cast<std::uint32_t>(strings.size() - name.size() - 1);
}

}  // namespace

std::string ElfNeeding(const std::vector<std::string>& libraries,
                       const std::vector<VersionNeed>& versions) {
  std::string strings(1, '\0'), dynamic, needs;
  for (const std::string& library : libraries) {
    const std::size_t at = dynamic.size();
    Put(dynamic, at, 1, 8);  // DT_NEEDED
    Put(dynamic, at + 8, Name(strings, library), 8);
  }
  dynamic.append(16, '\0');  // DT_NULL

  // One entry per library, in the order versions name them, each followed by its versions.
  std::vector<std::string> files;
  // Only the last library is compared, so versions of one library must stand together in the
  // input.
  for (const VersionNeed& need : versions)
    if (files.empty() || files.back() != need.library) files.push_back(need.library);
  for (std::size_t f = 0; f < files.size(); ++f) {
    std::vector<std::string> names;
    for (const VersionNeed& need : versions)
      if (need.library == files[f]) names.push_back(need.version);
    const std::size_t entry = needs.size();
    Put(needs, entry, 1, 2);
    Put(needs, entry + 2, names.size(), 2);
    Put(needs, entry + 4, Name(strings, files[f]), 4);
    Put(needs, entry + 8, 16, 4);
    // Distance to the next entry: 16 bytes for this one and 16 per version, so 48 with two
    // versions. Zero ends the chain.
    Put(needs, entry + 12, f + 1 < files.size() ? 16 + 16 * names.size() : 0, 4);
    for (std::size_t v = 0; v < names.size(); ++v) {
      const std::size_t aux = needs.size();
      Put(needs, aux + 8, Name(strings, names[v]), 4);
      Put(needs, aux + 12, v + 1 < names.size() ? 16 : 0, 4);
    }
  }

  std::string elf(
      "\x7F"
      "ELF\x02\x01\x01",
      7);
  Put(elf, 16, 3, 2);   // a position-independent program
  Put(elf, 18, 62, 2);  // x86-64
  Put(elf, 20, 1, 4);
  Put(elf, 0x34, 64, 2);
  const std::size_t stringsAt = 64, dynamicAt = stringsAt + strings.size(),
                    needsAt = dynamicAt + dynamic.size(), sectionsAt = needsAt + needs.size();
  // The writes so far end at byte 54; without this padding the strings would not start at 64.
  elf.resize(64, '\0');
  elf += strings + dynamic + needs;
  Put(elf, 0x28, sectionsAt, 8);
  Put(elf, 0x3A, 64, 2);
  Put(elf, 0x3C, 4, 2);
  struct Header {
    std::uint32_t type, link, info;
    std::size_t at, size;
  };
  // Entry 0 is the empty section. A link of 1 points the other two at the string table.
  const Header headers[] = {
      {0, 0, 0, 0, 0},
      {3, 0, 0, stringsAt, strings.size()},
      {6, 1, 0, dynamicAt, dynamic.size()},
      {0x6ffffffe, 1, static_cast<std::uint32_t>(files.size()), needsAt, needs.size()}};
  for (std::size_t i = 0; i < 4; ++i) {
    const std::size_t at = sectionsAt + 64 * i;
    Put(elf, at + 4, headers[i].type, 4);
    Put(elf, at + 24, headers[i].at, 8);
    Put(elf, at + 32, headers[i].size, 8);
    Put(elf, at + 40, headers[i].link, 4);
    Put(elf, at + 44, headers[i].info, 4);
  }
  return elf;
}
