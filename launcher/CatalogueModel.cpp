#include "launcher/CatalogueModel.h"

#include <stdexcept>

#include "vcl/IniFile.h"
#include "vcl/SysUtils.h"
#include "vcl/base/Ansi.h"

std::string LauncherFolder(const std::string& exeName) {
  return ExtractFilePath(exeName);
}

std::string InLauncherFolder(const std::string& launcherFolder, const std::string& relative) {
  return launcherFolder + relative;
}

std::string IconFile(const std::string& icone) {
  return "Logiciels\\Images\\" + icone;
}

const char* KeyName(std::string Tlogiciel::*field) {
  for (const CatalogueKey& key : kCatalogueKeys)
    if (key.field == field) return key.name;
  throw std::logic_error("KeyName: not a catalogue key");
}

Tlogiciel LireLogiciel(TIniFile& catalogue, const std::string& section) {
  Tlogiciel entry;
  for (const CatalogueKey& key : kCatalogueKeys)
    entry.*key.field = catalogue.ReadString(section, key.name, "");
  return entry;
}

std::vector<std::string> MissingRowKeys(const Tlogiciel& entry) {
  std::vector<std::string> missing;
  for (const CatalogueKey& key : kCatalogueKeys)
    if (key.neededForRow && (entry.*key.field).empty()) missing.push_back(key.name);
  return missing;
}

bool EstUnProduit(const Tlogiciel& entry) {
  for (const CatalogueKey& key : kCatalogueKeys)
    if (key.neededForRow && (entry.*key.field).empty()) return false;
  return true;
}

const TargetRule& TargetRuleOf(SectionRole role) {
  for (const TargetRule& rule : kTargetRules)
    if (rule.role == role) return rule;
  throw std::logic_error("TargetRuleOf: not a target's role");
}

SectionRole RoleOf(const std::string& section, const Tlogiciel& entry) {
  if (EstUnProduit(entry)) return SectionRole::Product;
  // Keys are read under the name as listed; only this comparison uses the upper-cased copy, so
  // names outside ASCII are found whatever case folding the profile functions do.
  const std::string upper = AnsiUpperCase(section);
  for (const TargetRule& rule : kTargetRules)
    if (upper == rule.section) return rule.role;
  int needed = 0;
  for (const CatalogueKey& key : kCatalogueKeys) needed += key.neededForRow;
  return MissingRowKeys(entry).size() < static_cast<std::size_t>(needed) ? SectionRole::Incomplete
                                                                         : SectionRole::Other;
}

CatalogueSection ReadCatalogueSection(TIniFile& catalogue, const std::string& section) {
  CatalogueSection read{section, LireLogiciel(catalogue, section)};
  read.role = RoleOf(section, read.entry);
  return read;
}

std::string TargetFile(const CatalogueSection& section) {
  return section.entry.*TargetRuleOf(section.role).file;
}
