// Files the catalogue names: targets opened through the shell and the products' icons.
#include <algorithm>

#include "launcher/CatalogueModel.h"
#include "support/MediumChecks.h"
#include "support/MediumPaths.h"
#include "vcl/Exception.h"
#include "vcl/PictureLoader.h"

namespace {

// The path as the medium spells it, empty when missing; a match only in another case is told.
std::string Find(const std::filesystem::path& root, const std::string& section,
                 const std::string& key, const std::string& relative,
                 const std::string& missingCode, const std::string& missingMessage, Findings& out) {
  const Located located = Locate(root, relative);
  if (located.presence == Presence::Missing) {
    out.push_back({Level::Error, missingCode, section, key, relative, missingMessage});
    return {};
  }
  if (located.presence == Presence::OtherCase) {
    std::string shown = located.actual;
    std::replace(shown.begin(), shown.end(), '/', '\\');  // as the catalogue writes paths
    out.push_back({Level::Warning, "target-case", section, key, relative,
                   "seul « " + shown +
                       " » existe, avec une autre casse : cela marche depuis un CD sous Windows "
                       "et sous Linux par la recherche sans casse du lanceur, pas sur une copie "
                       "du support sur un disque qui distingue la casse"});
  }
  return located.actual;
}

}  // namespace

void CheckTarget(const std::filesystem::path& root, const std::string& section,
                 const std::string& key, const std::string& target, Findings& out) {
  if (IsAbsoluteTarget(target)) {
    out.push_back(
        {Level::Error, "target-absolute", section, key, target,
         "chemin absolu : le lanceur l'ajoute au dossier du support et ne trouvera rien"});
    return;
  }
  if (GoesAboveRoot(target)) {
    out.push_back({Level::Error, "target-outside", section, key, target,
                   "« .. » sort du support : la cible ne sera pas sur le disque gravé"});
    return;
  }
  Find(root, section, key, target, "target-missing",
       "fichier introuvable sur le support : le clic ne l'ouvrira pas", out);
}

void CheckIcon(const std::filesystem::path& root, const std::string& section,
               const std::string& icon, Findings& out) {
  const std::string relative = IconFile(icon);
  const std::string key = KeyName(&Tlogiciel::Icone);
  if (icon.empty()) {
    out.push_back({Level::Error, "icon-missing", section, key, "",
                   "pas d'icône : sa case reste vide et le lanceur affiche « Extension de "
                   "fichier graphique inconnue (.) »"});
    return;
  }
  const std::string actual =
      Find(root, section, key, relative, "icon-missing",
           "icône introuvable : sa case reste vide et le lanceur affiche une boîte d'erreur", out);
  if (actual.empty()) return;
  const std::string path = Utf8FromPath(root / PathFromUtf8(actual));
  try {
    LoadPictureFile(path);
  } catch (const Exception& e) {
    out.push_back({Level::Error, "icon-unreadable", section, key, relative,
                   "icône illisible (« " + e.Message() +
                       " ») : sa case reste vide et le lanceur affiche ce message"});
    return;
  }
  const std::vector<std::string> skipped = SkippedMetafileRecords(path);
  if (skipped.empty()) return;
  std::string names;
  for (const std::string& name : skipped) names += (names.empty() ? "" : ", ") + name;
  out.push_back({Level::Warning, "icon-records-skipped", section, key, relative,
                 "le lanceur Linux ne dessine pas les enregistrements " + names +
                     " de ce métafichier : l'icône y sera incomplète, alors que Windows la "
                     "dessine entière"});
}
