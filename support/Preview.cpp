#include "support/Preview.h"

#include <charconv>
#include <filesystem>

#include "support/MediumPaths.h"
#include "vcl/base/Exception.h"
#include "vcl/platform/Drawing.h"

std::string ScaleName(double scale) {
  // The shortest form that reads back as the same number, whatever the locale: 1.25, 1.5, 2.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, scale).ptr;
  return std::string(text, end);
}

std::vector<std::string> PaintPreview(
    const std::string& medium, ScreenSize screen, double scale,
    const std::function<void(const std::string& page, const backend::Pixels& pixels)>& page) {
  OffscreenLauncher launcher(medium, screen, scale);
  TFicheInstall& form = launcher.Form();
  page("accueil", launcher.Frame());
  form.BoutonLogicielsClick(nullptr);
  page("logiciels", launcher.Frame());
  form.BoutonOrvexPCIClick(nullptr);
  page("carte", launcher.Frame());
  return launcher.ErrorBoxes();
}

PreviewResult WritePreview(const std::string& medium, const std::vector<ScreenSize>& screens,
                           const std::string& folder, double scale) {
  std::filesystem::create_directories(PathFromUtf8(folder));
  PreviewResult result;
  for (const ScreenSize screen : screens) {
    const std::string prefix = Utf8FromPath(
        PathFromUtf8(folder) / (std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                                (scale == 1 ? std::string() : "@" + ScaleName(scale)) + "-"));
    const auto boxes =
        PaintPreview(medium, screen, scale, [&](const std::string& page, const auto& pixels) {
          const std::string file = prefix + page + ".png";
          if (!backend::SavePng(pixels, file)) throw EFOpenError("impossible d'écrire " + file);
          result.files.push_back(file);
        });
    result.errorBoxes.insert(result.errorBoxes.end(), boxes.begin(), boxes.end());
  }
  return result;
}
