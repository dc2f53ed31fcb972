/*
 * Pulls the library names and symbol versions out of an ELF image held in memory. ReadElfNeeds
 * checks the identification fields, loads the section table once, then hands each dynamic or
 * version-needs section to its reader, which finds names through the string section that the
 * section links to. Past the magic number, fields are read through Bytes, which throws Truncated
 * when one would leave the file. ReadElfNeeds catches it, so damage ends as one error text and
 * never as a partial result.
 */
#include "support/ElfNeeds.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace {

// Values of the ELF format: the machine, two section types and two tags of the dynamic section.
constexpr std::uint16_t kMachineX86_64 = 62;
constexpr std::uint32_t kSectionDynamic = 6;
constexpr std::uint32_t kSectionVersionNeeds = 0x6ffffffe;
constexpr std::int64_t kDynamicEnd = 0;
constexpr std::int64_t kDynamicNeeded = 1;

// Carries no detail, since ReadElfNeeds turns it into one message. It also stands for headers that
// contradict themselves, such as a link to a section that does not exist.
struct Truncated {};

// Little-endian fields of the file, each checked to lie inside it.
class Bytes {
 public:
  // Keeps a reference, not a copy: the string must outlive this object.
  explicit Bytes(const std::string& bytes) : bytes_(bytes) {}
  std::uint64_t Field(std::uint64_t at, int width) const {
    // Compared in two steps because at + width could wrap: at = 2^64 - 1 with width 2 would add up
    // to 1 and seem to fit.
    if (at > bytes_.size() || static_cast<std::uint64_t>(width) > bytes_.size() - at)
      throw Truncated{};
    std::uint64_t value = 0;
    // From the last byte down, as the highest comes last: 3E 00 at offset 18 gives 0, then 0x3E,
    // which is 62.
    for (int i = width - 1; i >= 0; --i)
      value = value << 8 | static_cast<unsigned char>(bytes_[at + i]);
    return value;
  }
  std::uint16_t U16(std::uint64_t at) const { return static_cast<std::uint16_t>(Field(at, 2)); }
  std::uint32_t U32(std::uint64_t at) const { return static_cast<std::uint32_t>(Field(at, 4)); }
  std::uint64_t U64(std::uint64_t at) const { return Field(at, 8); }
  void Inside(std::uint64_t at, std::uint64_t size) const {
    if (at > bytes_.size() || size > bytes_.size() - at) throw Truncated{};
  }
  // A name in a string table section: up to its terminating zero, inside the section.
  std::string Name(std::uint64_t table, std::uint64_t tableSize, std::uint64_t offset) const {
    if (offset >= tableSize) throw Truncated{};
    std::string name;
    for (std::uint64_t at = table + offset; at < table + tableSize; ++at) {
      const char c = static_cast<char>(Field(at, 1));
      if (c == '\0') return name;
      name += c;
    }
    // The section ended before a terminating zero, so the name is cut short.
    throw Truncated{};
  }

 private:
  const std::string& bytes_;
};

// The section header fields used here. link is the index of another section, here the one with the
// names; for version needs, info counts the entries.
struct Section {
  std::uint32_t type, link, info;
  std::uint64_t offset, size;
};

std::vector<Section> Sections(const Bytes& elf) {
  // The ELF header holds the table's offset at 0x28, the size of an entry at 0x3A and their count
  // at 0x3C.
  const std::uint64_t table = elf.U64(0x28);
  const std::uint16_t entrySize = elf.U16(0x3A), count = elf.U16(0x3C);
  // A 64-bit section header takes 64 bytes; with smaller steps the entries would overlap. The size
  // does not matter when there are none.
  if (count != 0 && entrySize < 64) throw Truncated{};
  std::vector<Section> sections;
  for (std::uint16_t i = 0; i < count; ++i) {
    const std::uint64_t at = table + std::uint64_t{i} * entrySize;
    const Section section{elf.U32(at + 4), elf.U32(at + 40), elf.U32(at + 44), elf.U64(at + 24),
                          elf.U64(at + 32)};
    // Other types are not held to this: a zero-filled section may rightly claim more bytes than
    // the file has. String tables are checked by the readers that use them.
    if (section.type == kSectionDynamic || section.type == kSectionVersionNeeds)
      elf.Inside(section.offset, section.size);
    sections.push_back(section);
  }
  return sections;
}

// Looks in the program headers instead of the sections, which tells a dynamic program without a
// section table from a static one.
bool HasDynamicSegment(const Bytes& elf) {
  constexpr std::uint32_t kSegmentDynamic = 2;
  const std::uint64_t table = elf.U64(0x20);
  const std::uint16_t entrySize = elf.U16(0x36), count = elf.U16(0x38);
  for (std::uint16_t i = 0; i < count; ++i)
    if (elf.U32(table + std::uint64_t{i} * entrySize) == kSegmentDynamic) return true;
  return false;
}

// The reference points into sections, which must stay unchanged while it is used.
const Section& Linked(const std::vector<Section>& sections, const Section& section) {
  if (section.link >= sections.size()) throw Truncated{};
  return sections[section.link];
}

void ReadNeeded(const Bytes& elf, const std::vector<Section>& sections, const Section& dynamic,
                ElfNeeds& needs) {
  const Section& strings = Linked(sections, dynamic);
  elf.Inside(strings.offset, strings.size);
  // Entries are 16 bytes, a tag then a value. Inside has already bounded the section, so the sum
  // cannot wrap; with a size of 40, two entries are read and the last 8 bytes ignored.
  for (std::uint64_t at = dynamic.offset; at + 16 <= dynamic.offset + dynamic.size; at += 16) {
    const auto tag = static_cast<std::int64_t>(elf.U64(at));
    if (tag == kDynamicEnd) break;
    // For this tag the value is the offset of a library name in the string section.
    if (tag == kDynamicNeeded)
      needs.libraries.push_back(elf.Name(strings.offset, strings.size, elf.U64(at + 8)));
  }
}

void ReadVersionNeeds(const Bytes& elf, const std::vector<Section>& sections,
                      const Section& versionNeeds, ElfNeeds& needs) {
  const Section& strings = Linked(sections, versionNeeds);
  elf.Inside(strings.offset, strings.size);
  // Each entry names a library, then chains its versions; offsets are relative to the entry. A
  // version takes 16 bytes of the section: more than fit there is a damaged chain.
  const std::uint64_t most = versionNeeds.size / 16;
  std::uint64_t entry = versionNeeds.offset;
  // Ends at the count in info or at a zero step, whichever comes first. Steps are unsigned, so the
  // count also bounds a chain that goes astray.
  for (std::uint32_t i = 0; i < versionNeeds.info; ++i) {
    const std::string library = elf.Name(strings.offset, strings.size, elf.U32(entry + 4));
    std::uint64_t version = entry + elf.U32(entry + 8);
    for (std::uint16_t j = elf.U16(entry + 2); j > 0; --j) {
      if (needs.versions.size() >= most) throw Truncated{};
      needs.versions.push_back(
          {library, elf.Name(strings.offset, strings.size, elf.U32(version + 8))});
      const std::uint32_t next = elf.U32(version + 12);
      if (next == 0) break;
      version += next;
    }
    const std::uint32_t next = elf.U32(entry + 12);
    if (next == 0) break;
    entry += next;
  }
}

}  // namespace

std::optional<ElfNeeds> ReadElfNeeds(const std::string& bytes, std::string* error) {
  // The literal is split because E is a hexadecimal digit and would otherwise join the \x7F
  // escape. A file shorter than four bytes compares as different and is refused here.
  if (bytes.compare(0, 4,
                    "\x7F"
                    "ELF") != 0) {
    *error = "ce n'est pas un programme Linux (pas d'en-tête ELF)";
    return std::nullopt;
  }
  const Bytes elf(bytes);
  try {
    // Byte 4 is 2 for 64-bit files and byte 5 is 1 for little-endian ones, the only layout the
    // offsets in this reader fit.
    if (elf.Field(4, 1) != 2 || elf.Field(5, 1) != 1 || elf.U16(18) != kMachineX86_64) {
      *error = "ce n'est pas un programme Linux x86-64";
      return std::nullopt;
    }
    const std::vector<Section> sections = Sections(elf);
    // Refused, because an empty result would pass for a statically linked program that needs
    // nothing.
    if (sections.empty() && HasDynamicSegment(elf)) {
      *error = "programme sans table des sections : ses bibliothèques ne peuvent être lues";
      return std::nullopt;
    }
    // A program linked statically has no dynamic section and needs nothing.
    ElfNeeds needs;
    for (const Section& section : sections) {
      if (section.type == kSectionDynamic)
        ReadNeeded(elf, sections, section, needs);
      else if (section.type == kSectionVersionNeeds)
        ReadVersionNeeds(elf, sections, section, needs);
    }
    return needs;
  } catch (const Truncated&) {
    *error = "en-têtes ELF tronqués ou abîmés";
    return std::nullopt;
  }
}

std::optional<ElfNeeds> ReadElfNeedsFromFile(const std::filesystem::path& file,
                                             std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    *error = "illisible";
    return std::nullopt;
  }
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  return ReadElfNeeds(bytes, error);
}
