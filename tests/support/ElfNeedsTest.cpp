// The Linux launcher's needs, read from its ELF headers: what a linker writes is read back whole,
// a damaged file is refused with its reason and never read past its end, and on real programs the
// reader agrees with readelf.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "support/ElfNeeds.h"
#include "support/LinuxBaseline.h"
#include "tests/support/ElfFixture.h"

namespace {

// One "library version" string per need, in a set, so that comparisons disregard order and
// repeats.
std::set<std::string> Versions(const ElfNeeds& needs) {
  std::set<std::string> versions;
  for (const VersionNeed& need : needs.versions) versions.insert(need.library + " " + need.version);
  return versions;
}

// The two libc.so.6 versions are adjacent, as ElfNeeding requires to write them under a single
// entry.
const std::vector<VersionNeed> kVersions = {
    {"libc.so.6", "GLIBC_2.2.5"}, {"libc.so.6", "GLIBC_2.34"}, {"libm.so.6", "GLIBC_2.29"}};

TEST(ElfNeedsTest, ReadsTheLibrariesAndVersionsALinkerWrites) {
  std::string error;
  const auto needs =
      ReadElfNeeds(ElfNeeding({"libSDL2-2.0.so.0", "libm.so.6", "libc.so.6"}, kVersions), &error);
  ASSERT_TRUE(needs) << error;
  EXPECT_EQ(needs->libraries,
            (std::vector<std::string>{"libSDL2-2.0.so.0", "libm.so.6", "libc.so.6"}));
  EXPECT_EQ(Versions(*needs),
            (std::set<std::string>{"libc.so.6 GLIBC_2.2.5", "libc.so.6 GLIBC_2.34",
                                   "libm.so.6 GLIBC_2.29"}));
  // Shows both kinds of finding, libraries before versions: SDL2 is not a baseline library, and
  // GLIBC_2.34 is too new while 2.2.5 and 2.29 pass.
  EXPECT_EQ(OutsideBaseline(*needs),
            (std::vector<std::string>{"libSDL2-2.0.so.0", "GLIBC_2.34 (libc.so.6)"}));
}

// The README tells medium authors which libraries their launcher may need: the verifier's list.
TEST(ElfNeedsTest, TheDesktopsLibrariesAreThoseTheReadmeLists) {
  std::ifstream readme(std::string(TEST_DATA_DIR) + "/../../README.md");
  // Views into the strings of lines. They are taken only once that vector is complete, since its
  // growth would move the strings and leave earlier views dangling.
  std::vector<std::string_view> listed;
  std::vector<std::string> lines;
  bool inside = false;
  for (std::string line; std::getline(readme, line);) {
    if (line == "<!-- portable-libraries -->") inside = true;
    if (line == "<!-- /portable-libraries -->") inside = false;
    // The name starts at index 3, after "- `", and runs to the closing backtick. For "-
    // `libm.so.6`" that one is at 12, so 9 characters are kept.
    if (inside && line.rfind("- `", 0) == 0) lines.push_back(line.substr(3, line.find('`', 3) - 3));
  }
  listed.assign(lines.begin(), lines.end());
  // The order counts too: the README must list the libraries in the verifier's order.
  EXPECT_EQ(listed, DesktopLibraries());
}

TEST(ElfNeedsTest, AStaticProgramNeedsNothing) {
  std::string elf = ElfNeeding({}, {});
  // Clears the section count. The fixture leaves the segment count at zero, so nothing points to a
  // dynamic table any more.
  elf.replace(0x3C, 2, std::string(2, '\0'));  // no sections, no segments: linked statically
  std::string error;
  const auto needs = ReadElfNeeds(elf, &error);
  ASSERT_TRUE(needs) << error;
  EXPECT_TRUE(needs->libraries.empty());
  EXPECT_TRUE(needs->versions.empty());
}

// One way to spoil a sound image: the edit is made in place, and the reason is a fragment the
// error must contain, not its whole text.
struct Damage {
  const char* what;
  std::function<void(std::string&)> apply;
  const char* reason;
};

// Overwrites four bytes, low byte first. Unlike the fixture's Put it does not grow the string, so
// the field must already be there.
void PutU32(std::string& elf, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) elf[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

// Offset of a section header, from the table's position stored in the eight bytes at 0x28. Index 1
// is the string table, 2 the dynamic table, 3 the version needs.
std::size_t SectionHeader(const std::string& elf, int index) {
  std::size_t table = 0;
  // Goes from the highest byte down because the field is little-endian; the cast keeps bytes from
  // 0x80 up from being sign-extended.
  for (int i = 7; i >= 0; --i) table = table << 8 | static_cast<unsigned char>(elf[0x28 + i]);
  return table + 64 * index;
}

TEST(ElfNeedsTest, DamagedHeadersAreRefusedWithTheirReason) {
  // The offsets follow the fixture's layout. Setting byte 0x2F, the top byte of the section
  // table's position, sends it far past the end; link 9 exceeds the four sections; a string table
  // of 2 bytes cuts the first name, which starts at 1, before its NUL.
  const Damage damages[] = {
      {"a Windows program", [](std::string& e) { e = "MZ\x90"; }, "pas d'en-tête ELF"},
      {"32-bit", [](std::string& e) { e[4] = 1; }, "pas un programme Linux x86-64"},
      {"for ARM", [](std::string& e) { e[18] = static_cast<char>(183); },
       "pas un programme Linux x86-64"},
      {"sections beyond the end", [](std::string& e) { e[0x2F] = 0x7F; }, "tronqués"},
      {"string table beyond the sections",
       [](std::string& e) { PutU32(e, SectionHeader(e, 2) + 40, 9); }, "tronqués"},
      {"a name beyond its table", [](std::string& e) { PutU32(e, SectionHeader(e, 1) + 32, 2); },
       "tronqués"},
      {"a version chain that runs on",
       [](std::string& e) {
         // File offset of the version table, taken from the offset field of section header 3.
         std::size_t needs = 0;
         for (int i = 7; i >= 0; --i)
           needs = needs << 8 | static_cast<unsigned char>(e[SectionHeader(e, 3) + 24 + i]);
         e[needs + 2] = e[needs + 3] = static_cast<char>(0xFF);  // 65535 versions
         // The second record now starts at needs + 17, so its name field at needs + 25 straddles
         // two fields of the first and reads as 0x01000000, far beyond the string table.
         PutU32(e, needs + 16 + 12, 1);                          // each one byte after the last
       },
       "tronqués"},
      {"stripped of its sections but dynamic",
       [](std::string& e) {
         e[0x3C] = 0;                              // no sections
         // Single bytes are enough, since the fixture left the rest of these fields at zero.
         e[0x20] = 64, e[0x36] = 56, e[0x38] = 1;  // one segment, PT_DYNAMIC, over the strings
         PutU32(e, 64, 2);
       },
       "sans table des sections"},
  };
  for (const Damage& damage : damages) {
    // A new image for each case, so that one damage does not add to another.
    std::string elf = ElfNeeding({"libc.so.6"}, kVersions);
    damage.apply(elf);
    std::string error;
    const auto needs = ReadElfNeeds(elf, &error);
    EXPECT_FALSE(needs) << damage.what;
    EXPECT_NE(error.find(damage.reason), std::string::npos) << damage.what << ": " << error;
  }
}

TEST(ElfNeedsTest, EveryTruncationIsRefusedOrReadWithinTheFile) {
  const std::string whole = ElfNeeding({"libX11.so.6", "libc.so.6"}, kVersions);
  // Starts with the empty file and stops one byte short of the whole image.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    std::string error;
    const auto needs = ReadElfNeeds(whole.substr(0, size), &error);
    // The section table is last: any cut loses part of it.
    EXPECT_FALSE(needs) << "cut at " << size;
    EXPECT_FALSE(error.empty()) << "cut at " << size;
  }
}

#ifndef _WIN32
// "readelf --dynamic --version-info" of a program: NEEDED lines and the version needs' entries.
ElfNeeds AsReadelfReadsIt(const std::string& program) {
  ElfNeeds needs;
  FILE* pipe = popen(("readelf --wide --dynamic --version-info '" + program + "'").c_str(), "r");
  if (!pipe) return needs;
  // Kept from line to line: readelf prints a "File:" line first and then its versions, so each
  // version belongs to the last file seen.
  std::string file;
  char line[4096];
  while (fgets(line, sizeof line, pipe)) {
    const std::string text = line;
    // 17 is the length of "Shared library: [", so the text kept is what lies between the brackets.
    if (const auto at = text.find("Shared library: ["); at != std::string::npos)
      needs.libraries.push_back(text.substr(at + 17, text.find(']', at) - at - 17));
    if (const auto at = text.find("File: "); at != std::string::npos) {
      // Extraction stops at white space, which drops the other columns after the name.
      std::istringstream(text.substr(at + 6)) >> file;
    } else if (const auto name = text.find("Name: ");
               name != std::string::npos && text.find("Flags:") != std::string::npos) {
      std::string version;
      std::istringstream(text.substr(name + 6)) >> version;
      needs.versions.push_back({file, version});
    }
  }
  pclose(pipe);
  return needs;
}

TEST(ElfNeedsTest, ReadsARealProgramAsReadelfDoes) {
  // Resolved here because readelf runs in another process, where /proc/self/exe would name that
  // process's own program.
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  const ElfNeeds expected = AsReadelfReadsIt(program);
  // A missing readelf also gives empty lists; without these two checks the test would compare
  // against nothing.
  ASSERT_FALSE(expected.libraries.empty()) << "readelf read nothing of " << program;
  ASSERT_FALSE(expected.versions.empty()) << "readelf read no version of " << program;
  std::string error;
  const auto needs = ReadElfNeedsFromFile(program, &error);
  ASSERT_TRUE(needs) << error;
  // Libraries must match in order as well, versions only as a set.
  EXPECT_EQ(needs->libraries, expected.libraries);
  EXPECT_EQ(Versions(*needs), Versions(expected));
}
#endif

}  // namespace
