/*
 * Adds at most one error about the Linux launcher: either it cannot be read as an ELF program, or
 * it needs things outside the baseline, all joined in one message.
 */
#include "support/LinuxBaseline.h"
#include "support/MediumChecks.h"
#include "support/MediumPaths.h"

void CheckLinuxLauncher(const std::filesystem::path& root, Findings& out) {
  const Located launcher = Locate(root, "Install");
  // Nothing is said when the file is absent or spelt in another case; CheckLauncherPresent judges
  // its presence.
  if (launcher.presence != Presence::Exact) return;
  std::string error;
  const auto needs = ReadElfNeedsFromFile(root / "Install", &error);
  std::string message;
  if (!needs) {
    message = "le lanceur Linux ne peut être lu : " + error;
  } else {
    const std::vector<std::string> outside = OutsideBaseline(*needs);
    if (outside.empty()) return;
    message = "le lanceur Linux demande ce qu'un bureau Linux ne fournit pas toujours : ";
    for (std::size_t i = 0; i < outside.size(); ++i) message += (i ? ", " : "") + outside[i];
    message += " ; là où il manque, il ne démarre pas et n'affiche rien";
  }
  out.push_back({Level::Error, "launcher-linux-deps", "", "", "Install", message});
}
