#pragma once
// TIniFile: reads a profile (INI) file through the platform's profile functions.
#include <string>

#include "vcl/Strings.h"

class TIniFile {
 public:
  // Never fails: a file that does not exist simply has no sections.
  explicit TIniFile(const std::string& fileName) : fileName_(fileName) {}

  // Replaces list's contents with the section names.
  void ReadSections(TStrings& list);
  std::string ReadString(const std::string& section, const std::string& ident,
                         const std::string& def);
  const std::string& FileName() const { return fileName_; }

 private:
  std::string fileName_;
};
