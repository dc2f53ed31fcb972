#include "support/Preview.h"

#include <filesystem>
#include <stdexcept>

#include "support/MediumPaths.h"
#include "vcl/platform/Drawing.h"

PreviewResult WritePreview(const std::string& medium, const std::vector<ScreenSize>& screens,
                           const std::string& folder) {
  std::filesystem::create_directories(PathFromUtf8(folder));
  PreviewResult result;
  for (const ScreenSize screen : screens) {
    OffscreenLauncher launcher(medium, screen);
    TFicheInstall& form = launcher.Form();
    const std::string prefix =
        Utf8FromPath(PathFromUtf8(folder) /
                     (std::to_string(screen.width) + "x" + std::to_string(screen.height) + "-"));
    auto save = [&](const std::string& page) {
      const std::string file = prefix + page + ".png";
      if (!backend::SavePng(launcher.Frame(), file))
        throw std::runtime_error("impossible d'écrire " + file);
      result.files.push_back(file);
    };
    save("accueil");
    form.BoutonLogicielsClick(nullptr);
    save("logiciels");
    form.BoutonOrvexPCIClick(nullptr);
    save("carte");
    for (const std::string& box : launcher.ErrorBoxes()) result.errorBoxes.push_back(box);
  }
  return result;
}
