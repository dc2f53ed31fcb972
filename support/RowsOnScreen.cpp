// Rows pushed below the software page's return button: the launcher's own window, laid out on
// an offscreen screen of each common size, tells where its rows and the button are.
#include <cctype>
#include <map>
#include <memory>

#include "support/MediumChecks.h"
#include "support/MediumPaths.h"
#include "support/OffscreenLauncher.h"
#include "vcl/Application.h"
#include "vcl/IniFile.h"

namespace {

const ScreenSize kScreens[] = {{800, 600}, {1024, 768}, {1366, 768}, {1920, 1080}};

struct Row {
  std::string name;
  std::string screens;  // where it falls below the button, "800×600, 1024×768"
};

}  // namespace

void CheckRowsOnScreen(const std::filesystem::path& root, Findings& out) {
  std::map<int, Row> rows;  // by section number, so that they come in catalogue order
  TStringList sections;
  for (const ScreenSize screen : kScreens) {
    OffscreenLauncher launcher(Utf8FromPath(root), screen);
    TFicheInstall& form = launcher.Form();
    // The list the launcher numbered its rows by.
    TIniFile(RepertoireBase + "Logiciels\\Logiciels.log").ReadSections(sections);
    const int buttonTop = form.BoutonTerminerLogiciels->FormOrigin().y;
    TPanel* list = form.PanelFondLogiciels;
    for (int i = 0; i < list->ControlCount(); ++i) {
      TControl* row = list->Controls(i);
      const std::string& name = row->Name();
      // Rows are named "Panel" and their section's number.
      if (row == form.PanelExemple || name.size() <= 5 || name.rfind("Panel", 0) != 0 ||
          !std::isdigit(static_cast<unsigned char>(name[5])))
        continue;
      if (row->FormOrigin().y + row->Height() <= buttonTop) continue;
      const int number = std::stoi(name.substr(5));
      Row& found = rows[number];
      if (auto* cell = dynamic_cast<TPanel*>(Application->FindComponent(name + "2")))
        found.name = cell->Caption();
      found.screens += (found.screens.empty() ? "" : ", ") + std::to_string(screen.width) + "×" +
                       std::to_string(screen.height);
    }
  }
  for (const auto& [number, row] : rows)
    out.push_back({Level::Warning, "row-off-screen", sections[number], "",
                   "Logiciels\\Logiciels.log",
                   "la ligne « " + row.name +
                       " » passe sous le bouton Accueil de la page Logiciels à " + row.screens});
}
