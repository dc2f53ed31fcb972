#include "support/MediumChecks.h"
#include "support/MediumPaths.h"

void CheckLauncherPresent(const std::filesystem::path& root, Findings& out) {
  for (const char* program : {"Install", "Install.exe"})
    if (Locate(root, program).presence == Presence::Exact) return;
  out.push_back({Level::Error, "launcher-missing", "", "", "Install",
                 "ni Install ni Install.exe à la racine : rien ne démarre le menu du support"});
}

Findings VerifyMedium(const std::filesystem::path& root) {
  Findings findings;
  CheckLauncherPresent(root, findings);
  CheckLinuxLauncher(root, findings);
  CheckWindowsSignatures(root, findings);
  CheckCatalogue(root, findings);
  CheckRowsOnScreen(root, findings);
  return findings;
}
