#include "support/StartFiles.h"

#include <algorithm>

#include "launcher/CatalogueModel.h"
#include "support/MediumPaths.h"
#include "vcl/IniFile.h"

std::vector<std::string> CatalogueStartFiles(const std::filesystem::path& root) {
  const Located catalogueFile = Locate(root, kCatalogueFile);
  if (catalogueFile.presence == Presence::Missing) return {};
  std::vector<std::string> files = {catalogueFile.actual};
  TIniFile catalogue(Utf8FromPath(root / PathFromUtf8(catalogueFile.actual)));
  TStringList sections;
  catalogue.ReadSections(sections);
  for (int i = 0; i < sections.Count(); ++i) {
    const CatalogueSection section = ReadCatalogueSection(catalogue, sections[i]);
    if (section.role != SectionRole::Product || section.entry.Icone.empty()) continue;
    const Located icon = Locate(root, IconFile(section.entry.Icone));
    if (icon.presence != Presence::Missing &&
        std::find(files.begin(), files.end(), icon.actual) == files.end())
      files.push_back(icon.actual);
  }
  return files;
}
