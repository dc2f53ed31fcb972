// The catalogue file: its encoding, the sections the profile rules let the launcher see, the
// entries it makes rows or targets of, and what they name.
#include <fstream>
#include <iterator>

#include "launcher/CatalogueModel.h"
#include "support/MediumChecks.h"
#include "support/MediumPaths.h"
#include "vcl/IniFile.h"
#include "vcl/base/Ansi.h"
#include "vcl/formats/ProfileReader.h"

namespace {

// Valid UTF-8 with at least one character beyond ASCII: text saved by a UTF-8 editor.
bool LooksLikeUtf8(const std::string& bytes) {
  bool multiByte = false;
  for (std::size_t i = 0; i < bytes.size();) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    const int follow = c < 0x80         ? 0
                       : (c >> 5) == 6  ? 1
                       : (c >> 4) == 14 ? 2
                       : (c >> 3) == 30 ? 3
                                        : -1;
    if (follow < 0 || i + follow >= bytes.size()) return false;
    for (int k = 1; k <= follow; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 2) return false;
    multiByte = multiByte || follow > 0;
    i += follow + 1;
  }
  return multiByte;
}

void CheckEncoding(const std::string& bytes, Findings& out) {
  const std::string bom = "\xEF\xBB\xBF";
  const bool hasBom = bytes.compare(0, bom.size(), bom) == 0;
  if (hasBom) {
    const auto seen = formats::ProfileReader(bytes).AllSectionNames();
    const auto written = formats::ProfileReader(bytes.substr(bom.size())).AllSectionNames();
    const std::string lost = written.size() > seen.size() ? written.front() : "";
    out.push_back({Level::Error, "catalogue-utf8-bom", lost, "", kCatalogueFile,
                   "le fichier commence par la marque UTF-8 (EF BB BF) : Windows la prend pour "
                   "du texte et ne lit jamais la première section"});
  }
  if (LooksLikeUtf8(hasBom ? bytes.substr(bom.size()) : bytes))
    out.push_back({Level::Warning, "catalogue-not-ansi", "", "", kCatalogueFile,
                   "texte en UTF-8 et non en Windows-1252 : les lettres accentuées s'afficheront "
                   "mal (« é » devient « Ã© »)"});
}

// A section with some of the keys a row needs, but not all.
void CheckRowKeys(const CatalogueSection& section, Findings& out) {
  std::string missing;
  for (const std::string& key : MissingRowKeys(section.entry))
    missing += (missing.empty() ? "" : ", ") + key;
  out.push_back({Level::Error, "not-a-row", section.name, missing, kCatalogueFile,
                 "il manque " + missing + " : le lanceur n'en fait pas une ligne de logiciel"});
}

// The buttons whose file a section names, as the findings tell of them.
struct TargetButton {
  SectionRole role;
  const char* missingCode;
  const char* button;
};
const TargetButton kTargetButtons[] = {
    {SectionRole::CatalogueTarget, "no-catalogue-target", "le bouton Catalogue"},
    {SectionRole::CardTarget, "no-card-target", "le bouton DLL de la page de la carte"},
};

// The section that gave the button its file, the last one, as the launcher keeps it.
struct Target {
  std::string section, value;
};

void CheckNamedTarget(const std::filesystem::path& root, const TargetButton& button,
                      const Target& target, Findings& out) {
  const TargetRule& rule = TargetRuleOf(button.role);
  const std::string key = KeyName(rule.file);
  if (target.value.empty())
    out.push_back({Level::Error, button.missingCode, target.section, key, kCatalogueFile,
                   std::string("aucune section ") + rule.section +
                       " hors ligne de logiciel ne donne de " + key + " : " + button.button +
                       " ouvre le dossier du support"});
  else
    CheckTarget(root, target.section, key, target.value, out);
}

}  // namespace

void CheckCatalogue(const std::filesystem::path& root, Findings& out) {
  const Located located = Locate(root, kCatalogueFile);
  if (located.presence == Presence::Missing) {
    out.push_back({Level::Error, "catalogue-missing", "", "", kCatalogueFile,
                   "pas de catalogue : la page Logiciels reste vide, les boutons Catalogue et DLL "
                   "ouvrent le dossier du support"});
    return;
  }
  CheckTarget(root, "", "", kCatalogueFile, out);
  const std::filesystem::path file = root / PathFromUtf8(located.actual);
  std::ifstream stream(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(stream)), {});
  CheckEncoding(bytes, out);

  const formats::ProfileReader reader(bytes);
  TIniFile catalogue(Utf8FromPath(file));
  TStringList listed;
  catalogue.ReadSections(listed);
  const std::vector<std::string> all = reader.AllSectionNames();
  Target targets[std::size(kTargetButtons)];
  for (std::size_t i = 0; i < all.size(); ++i) {
    const std::string& section = all[i];
    if (i >= static_cast<std::size_t>(listed.Count())) {
      out.push_back({Level::Error, "section-beyond-list", section, "", kCatalogueFile,
                     "au-delà des 16384 octets de la liste des sections : jamais lue"});
      continue;
    }
    bool repeated = false;
    for (std::size_t j = 0; j < i && !repeated; ++j) repeated = AnsiSameText(all[j], section);
    if (repeated) {
      out.push_back({Level::Error, "section-duplicate", section, "", kCatalogueFile,
                     "une section précédente porte ce nom : ses clés ne sont jamais lues, le "
                     "lanceur reprend celles de la première"});
      continue;
    }
    for (const CatalogueKey& key : kCatalogueKeys)
      if (reader.ValueBytes(section, key.name).value_or(0) > formats::ProfileReader::kMaxValueBytes)
        out.push_back(
            {Level::Warning, "value-cut", section, key.name, kCatalogueFile,
             "valeur de plus de 2047 octets : le lanceur n'en lit que les 2047 premiers"});
    const CatalogueSection read = ReadCatalogueSection(catalogue, section);
    switch (read.role) {
      case SectionRole::Product:
        CheckIcon(root, section, read.entry.Icone, out);
        CheckTarget(root, section, KeyName(&Tlogiciel::Setup), read.entry.Setup, out);
        break;
      case SectionRole::CatalogueTarget:
      case SectionRole::CardTarget:
        for (std::size_t t = 0; t < std::size(kTargetButtons); ++t)
          if (kTargetButtons[t].role == read.role) targets[t] = {section, TargetFile(read)};
        break;
      case SectionRole::Incomplete:
        CheckRowKeys(read, out);
        break;
      case SectionRole::Other:
        break;
    }
  }
  for (std::size_t t = 0; t < std::size(kTargetButtons); ++t)
    CheckNamedTarget(root, kTargetButtons[t], targets[t], out);
}
