#pragma once
// Reads the bytes of a profile (INI) file by the rules of the Windows profile functions in their
// ANSI form, so that a catalogue written for Windows reads the same here. The bytes are in the
// ANSI code page (Windows-1252), or UTF-16LE after its byte order mark; names and values come
// out, and are looked up, in UTF-8. From a UTF-16 file they come out as the functions convert
// them: a character outside the code page as its look-alike there, or '?'. A name is looked up as
// the functions compare it, with the file's own: one that the conversion changed is not found
// under its converted form.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace formats {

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

  // Names and values of the file, in the code page as the ANSI functions give them.
  std::string InCodePage(std::string_view text) const;
  // A name of the file, in the form names are compared in; Matches compares with such a form.
  std::string Folded(std::string_view name) const;
  bool Matches(std::string_view name, const std::string& folded) const;
  // A name asked for, folded; nullopt when it has a character the code page lacks, since the
  // ANSI functions cannot be asked for it.
  std::optional<std::string> Wanted(std::string_view utf8) const;

  bool unicode_;       // a UTF-16 file, held as UTF-8
  std::string bytes_;  // otherwise the file's bytes, in the code page
  // Where the body of the first section of each name starts, by its folded name: a
  // catalogue's thousands of look-ups each go straight to their section.
  std::unordered_map<std::string, std::size_t> firstSection_;
};

}  // namespace formats
