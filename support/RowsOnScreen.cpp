// Rows pushed below the software page's return button: the launcher's own window, laid out on
// an offscreen screen of each common size, tells where its rows and the button are.
#include <map>

#include "launcher/CatalogueModel.h"
#include "support/MediumChecks.h"
#include "support/MediumPaths.h"
#include "support/OffscreenLauncher.h"

namespace {

const ScreenSize kScreens[] = {{800, 600}, {1024, 768}, {1366, 768}, {1920, 1080}};

struct Row {
  std::string section, name;
  std::string screens;  // where it falls below the button, "800×600, 1024×768"
};

}  // namespace

void CheckRowsOnScreen(const std::filesystem::path& root, Findings& out) {
  std::map<int, Row> rows;  // by section number, so that they come in catalogue order
  for (const ScreenSize screen : kScreens) {
    OffscreenLauncher launcher(Utf8FromPath(root), screen);
    TFicheInstall& form = launcher.Form();
    const int buttonTop = form.BoutonTerminerLogiciels->FormOrigin().y;
    for (const SoftwareRow& row : form.Rows()) {
      if (row.row->FormOrigin().y + row.row->Height() <= buttonTop) continue;
      Row& found = rows[row.number];
      found.section = row.section;
      found.name = row.nameCell->Caption();
      found.screens += (found.screens.empty() ? "" : ", ") + std::to_string(screen.width) + "×" +
                       std::to_string(screen.height);
    }
  }
  for (const auto& [number, row] : rows)
    out.push_back({Level::Warning, "row-off-screen", row.section, "", kCatalogueFile,
                   "la ligne « " + row.name +
                       " » passe sous le bouton Accueil de la page Logiciels à " + row.screens});
}
