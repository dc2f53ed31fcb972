// The catalogue file: its encoding, the sections the profile rules let the launcher see, the
// entries it makes rows or targets of, and what they name.
#include <fstream>
#include <iterator>

#include "launcher/OsciliaInstall.h"
#include "support/MediumChecks.h"
#include "support/MediumPaths.h"
#include "vcl/IniFile.h"
#include "vcl/base/Ansi.h"
#include "vcl/formats/ProfileReader.h"

namespace {

const char* const kCatalogue = "Logiciels\\Logiciels.log";
const char* const kKeys[] = {"Nom", "Icone", "Version", "Date", "Setup"};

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
    out.push_back({Level::Error, "catalogue-utf8-bom", lost, "", kCatalogue,
                   "le fichier commence par la marque UTF-8 (EF BB BF) : Windows la prend pour "
                   "du texte et ne lit jamais la première section"});
  }
  if (LooksLikeUtf8(hasBom ? bytes.substr(bom.size()) : bytes))
    out.push_back({Level::Warning, "catalogue-not-ansi", "", "", kCatalogue,
                   "texte en UTF-8 et non en Windows-1252 : les lettres accentuées s'afficheront "
                   "mal (« é » devient « Ã© »)"});
}

// A section with some of the four keys a row needs, but not all.
void CheckRowKeys(const std::string& section, const Tlogiciel& entry, Findings& out) {
  const std::pair<const char*, const std::string*> needed[] = {{"Nom", &entry.Nom},
                                                               {"Version", &entry.Version},
                                                               {"Date", &entry.Date},
                                                               {"Setup", &entry.Setup}};
  std::string missing;
  int present = 0;
  for (const auto& [key, value] : needed) {
    if (value->empty())
      missing += std::string(missing.empty() ? "" : ", ") + key;
    else
      ++present;
  }
  if (present > 0)
    out.push_back({Level::Error, "not-a-row", section, missing, kCatalogue,
                   "il manque " + missing + " : le lanceur n'en fait pas une ligne de logiciel"});
}

struct Target {
  std::string section, value;
};

void CheckNamedTarget(const std::filesystem::path& root, const Target& target,
                      const std::string& code, const std::string& name, const std::string& button,
                      Findings& out) {
  if (target.value.empty())
    out.push_back({Level::Error, code, target.section, "Setup", kCatalogue,
                   "aucune section " + name + " hors ligne de logiciel ne donne de Setup : " +
                       button + " ouvre le dossier du support"});
  else
    CheckTarget(root, target.section, "Setup", target.value, out);
}

}  // namespace

void CheckCatalogue(const std::filesystem::path& root, Findings& out) {
  const Located located = Locate(root, kCatalogue);
  if (located.presence == Presence::Missing) {
    out.push_back({Level::Error, "catalogue-missing", "", "", kCatalogue,
                   "pas de catalogue : la page Logiciels reste vide, les boutons Catalogue et DLL "
                   "ouvrent le dossier du support"});
    return;
  }
  CheckTarget(root, "", "", kCatalogue, out);
  const std::filesystem::path file = root / PathFromUtf8(located.actual);
  std::ifstream stream(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(stream)), {});
  CheckEncoding(bytes, out);

  const formats::ProfileReader reader(bytes);
  TIniFile catalogue(Utf8FromPath(file));
  TStringList listed;
  catalogue.ReadSections(listed);
  const std::vector<std::string> all = reader.AllSectionNames();
  Target catalogueTarget, cardTarget;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const std::string& section = all[i];
    if (i >= static_cast<std::size_t>(listed.Count())) {
      out.push_back({Level::Error, "section-beyond-list", section, "", kCatalogue,
                     "au-delà des 16384 octets de la liste des sections : jamais lue"});
      continue;
    }
    bool repeated = false;
    for (std::size_t j = 0; j < i && !repeated; ++j) repeated = AnsiSameText(all[j], section);
    if (repeated) {
      out.push_back({Level::Error, "section-duplicate", section, "", kCatalogue,
                     "une section précédente porte ce nom : ses clés ne sont jamais lues, le "
                     "lanceur reprend celles de la première"});
      continue;
    }
    for (const char* key : kKeys)
      if (reader.ValueBytes(section, key).value_or(0) > formats::ProfileReader::kMaxValueBytes)
        out.push_back(
            {Level::Warning, "value-cut", section, key, kCatalogue,
             "valeur de plus de 2047 octets : le lanceur n'en lit que les 2047 premiers"});
    const Tlogiciel entry = LireLogiciel(catalogue, section);
    const std::string upper = AnsiUpperCase(section);
    if (EstUnProduit(entry)) {
      CheckIcon(root, section, entry.Icone, out);
      CheckTarget(root, section, "Setup", entry.Setup, out);
    } else if (upper == "CATALOGUE") {
      catalogueTarget = {section, entry.Setup};
    } else if (upper == "ORVEX_PCI") {
      cardTarget = {section, entry.Setup};
    } else {
      CheckRowKeys(section, entry, out);
    }
  }
  CheckNamedTarget(root, catalogueTarget, "no-catalogue-target", "CATALOGUE", "le bouton Catalogue",
                   out);
  CheckNamedTarget(root, cardTarget, "no-card-target", "ORVEX_PCI",
                   "le bouton DLL de la page de la carte", out);
}
