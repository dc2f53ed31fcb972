#pragma once
// What the launcher makes of its catalogue: where the file is, which of its sections become
// software rows and which name the files of the Catalogue and DLL buttons, and where the files
// an entry names are looked for. The launcher reads its catalogue with these and nothing else,
// and `support` checks a medium with the same ones, so that what it says is what the launcher
// does.
#include <string>
#include <vector>

class TIniFile;
class TImage;
class TPanel;

// Paths are relative to the launcher's folder, which is the medium's root, and written as the
// catalogue writes them, with "\" (on Linux the platform reads "\" as "/" and, where the exact
// case is absent, takes a name in another case).

// The catalogue file: the launcher reads InLauncherFolder(LauncherFolder(its program),
// kCatalogueFile); where it is missing, there are no sections.
inline constexpr char kCatalogueFile[] = "Logiciels\\Logiciels.log";

// The launcher's folder (RepertoireBase): the folder of its own program, with its trailing
// separator, so that the catalogue and what it names are found from any working directory.
std::string LauncherFolder(const std::string& exeName);
// What the launcher opens for a path relative to its folder: the two put together as they are,
// "\" and ".." included; an empty path opens the folder itself.
std::string InLauncherFolder(const std::string& launcherFolder, const std::string& relative);
// The icon file an entry's Icone names.
std::string IconFile(const std::string& icone);

// One catalogue entry: a section's five keys, each read under the section's name as listed,
// with the empty text as default.
struct Tlogiciel {
  std::string Nom, Icone, Version, Date, Setup;
};

// The keys the launcher reads in every section, in the order it reads them, and whether a
// software row needs it filled.
struct CatalogueKey {
  const char* name;
  std::string Tlogiciel::*field;
  bool neededForRow;
};
inline constexpr CatalogueKey kCatalogueKeys[] = {
    {"Nom", &Tlogiciel::Nom, true},         {"Icone", &Tlogiciel::Icone, false},
    {"Version", &Tlogiciel::Version, true}, {"Date", &Tlogiciel::Date, true},
    {"Setup", &Tlogiciel::Setup, true},
};
// The key a field is read from: KeyName(&Tlogiciel::Setup) is "Setup".
const char* KeyName(std::string Tlogiciel::*field);

Tlogiciel LireLogiciel(TIniFile& catalogue, const std::string& section);
// The keys a row needs that the entry leaves empty, in the table's order.
std::vector<std::string> MissingRowKeys(const Tlogiciel& entry);
// Whether an entry is shown as a product row: its Nom, Version, Date and Setup all filled.
bool EstUnProduit(const Tlogiciel& entry);

// What a listed section becomes, tried in this order.
enum class SectionRole {
  // Every key a row needs is filled: a software row, whatever the section's name (a full
  // CATALOGUE section too). Its name cell opens Setup; its icon is IconFile(Icone).
  Product,
  // Not a product and named as a target rule's section (kTargetRules): its file is the button's,
  // even empty. When several sections match, the last one listed sets it; a repeated name's keys
  // are read from its first section, as the profile rules read them.
  CatalogueTarget,
  CardTarget,
  // Skipped, some of the keys a row needs filled but not all (MissingRowKeys names the others).
  Incomplete,
  // Skipped, none of the keys a row needs filled.
  Other,
};

// The two buttons whose file a section of the catalogue names. A button opens
// InLauncherFolder(launcher's folder, its file), so without such a section, or with its key
// empty, it opens the launcher's folder.
struct TargetRule {
  SectionRole role;
  // The section's name, matched in any case (both upper-cased as Windows-1252).
  const char* section;
  // The key naming the file, relative to the launcher's folder.
  std::string Tlogiciel::*file;
};
inline constexpr TargetRule kTargetRules[] = {
    {SectionRole::CatalogueTarget, "CATALOGUE", &Tlogiciel::Setup},  // the Catalogue button
    {SectionRole::CardTarget, "ORVEX_PCI", &Tlogiciel::Setup},       // the card page's DLL button
};
const TargetRule& TargetRuleOf(SectionRole role);

SectionRole RoleOf(const std::string& section, const Tlogiciel& entry);

// A section as the launcher reads it: its name as listed, its entry and what it becomes.
struct CatalogueSection {
  std::string name;
  Tlogiciel entry;
  SectionRole role = SectionRole::Other;
};
CatalogueSection ReadCatalogueSection(TIniFile& catalogue, const std::string& section);
// The file a target's section names (its rule's key), relative to the launcher's folder.
std::string TargetFile(const CatalogueSection& section);

// A software row the launcher built, with its controls (owned by the application, named after
// the section's number: "Panel<n>" and its cells "Panel<n>1" to "Panel<n>4", "Image<n>").
struct SoftwareRow {
  // The section's place in the catalogue's list of sections, from 0, and its name there.
  int number = 0;
  std::string section;
  Tlogiciel entry;
  TPanel* row = nullptr;  // on the software page's PanelFondLogiciels
  TPanel* iconCell = nullptr;
  TImage* icon = nullptr;      // nullptr when the icon could not be loaded: the cell stays empty
  TPanel* nameCell = nullptr;  // shows Nom; a click opens Setup
  TPanel* versionCell = nullptr;
  TPanel* dateCell = nullptr;
};
