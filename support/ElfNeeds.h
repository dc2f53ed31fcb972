#pragma once
// What an x86-64 Linux program asks of the system it starts on: the shared libraries it names and
// the symbol versions it needs from each, read from its ELF headers as the dynamic loader reads
// them. The file is the medium's, so every offset is checked before it is read.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct VersionNeed {
  std::string library, version;  // "libc.so.6", "GLIBC_2.29"
};

struct ElfNeeds {
  std::vector<std::string> libraries;  // in the order of the program's headers
  std::vector<VersionNeed> versions;
};

// Empty with why in *error (French, for a finding) when the bytes are not an x86-64 ELF program
// whose dynamic section can be read.
std::optional<ElfNeeds> ReadElfNeeds(const std::string& bytes, std::string* error);
std::optional<ElfNeeds> ReadElfNeedsFromFile(const std::filesystem::path& file, std::string* error);
