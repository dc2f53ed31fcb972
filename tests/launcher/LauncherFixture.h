#pragma once
// A launcher started offscreen from a medium folder made by the test.
#include <filesystem>
#include <string>

#include "launcher/OsciliaInstall.h"
#include "tests/helpers/Offscreen.h"
#include "vcl/DialogResponder.h"
#include "vcl/Shell.h"
#include "vcl/base/Ansi.h"

class LauncherTest : public OffscreenTest {
 protected:
  LauncherTest();
  ~LauncherTest() override;

  // Writes the catalogue, given in UTF-8, as the Windows-1252 file of the medium.
  void WriteCatalogue(const std::string& utf8);
  // Copies an icon of the demo medium into the medium's Images folder.
  void AddIcon(const std::string& name);
  void WriteFile(const std::string& relative, const std::string& bytes);
  // The screen's usable area, so that the maximised client area is width x clientHeight.
  void SetScreen(int width, int clientHeight);
  // Creates the main window as the program does (its start-up runs inside).
  TFicheInstall* Start();
  TControl* Find(const std::string& name) const;

  std::filesystem::path medium_;
  TFicheInstall* form_ = nullptr;
};

// A catalogue section with all five keys.
std::string Product(const std::string& section, const std::string& name, const std::string& icon,
                    const std::string& setup = "Logiciels\\Prog\\Setup.exe");
