#pragma once
// Reads the bytes of a profile (INI) file by the rules of the Windows profile functions, so that
// a catalogue written for Windows reads the same here. The bytes are in the ANSI code page
// (Windows-1252), or UTF-16LE after its byte order mark (whose characters outside the code page
// read as '?'); names and values come out, and are looked up, in UTF-8.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ProfileReader {
 public:
  // A value is cut to this many bytes of the file, as the library's 2048-byte buffer holds.
  static constexpr std::size_t kMaxValueBytes = 2047;
  // The buffer the section names are listed in: each name with its zero, then a final zero.
  static constexpr std::size_t kSectionListBytes = 16384;
  // Bigger files are read up to this size only: no catalogue comes near it, and the reader's
  // time and memory stay bounded whatever file it is given.
  static constexpr std::size_t kMaxFileBytes = 4u << 20;

  explicit ProfileReader(std::string bytes);

  // The non-empty section names in file order, duplicates included, as many as fit whole in the
  // list buffer.
  std::vector<std::string> SectionNames() const;
  // The value of key in the first section of that name; nullopt when either is absent.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;

  // For checking a file before it is used: every non-empty section name in file order, also
  // those the list buffer cannot hold, and the length in bytes of a value before it is cut.
  std::vector<std::string> AllSectionNames() const;
  std::optional<std::size_t> ValueBytes(std::string_view section, std::string_view key) const;

 private:
  // The value as the file holds it, before the cut and in the code page.
  std::optional<std::string_view> RawValue(std::string_view section, std::string_view key) const;

  std::string bytes_;
  // Where the body of the first section of each name starts, by its upper-cased name: a
  // catalogue's thousands of look-ups each go straight to their section.
  std::unordered_map<std::string, std::size_t> firstSection_;
};
