#include "vcl/IniFile.h"

#include "vcl/platform/Profile.h"

void TIniFile::ReadSections(TStrings& list) {
  list.Assign(backend::ProfileSectionNames(fileName_));
}

std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& def) {
  return backend::ProfileString(fileName_, section, ident, def);
}
