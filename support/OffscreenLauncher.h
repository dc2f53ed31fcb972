#pragma once
// The launcher's own window started on a medium folder as the program starts it, on an offscreen
// screen of a given size: what it lays out and paints is what the launcher shows there. The size
// is in logical (96-dpi) pixels; at a scale the frames hold that many device pixels to each.
#include <memory>
#include <string>
#include <vector>

#include "launcher/OsciliaInstall.h"
#include "vcl/base/Pixels.h"

class TApplication;

struct ScreenSize {
  int width = 0, height = 0;
};

class OffscreenLauncher {
 public:
  OffscreenLauncher(const std::string& mediumFolder, ScreenSize screen, double scale = 1);
  ~OffscreenLauncher();
  OffscreenLauncher(const OffscreenLauncher&) = delete;
  OffscreenLauncher& operator=(const OffscreenLauncher&) = delete;

  TFicheInstall& Form() { return *form_; }
  // What the launcher's error box showed during start-up, one message per box.
  const std::vector<std::string>& ErrorBoxes() const { return errorBoxes_; }
  // The window's image with what is pending painted, in device pixels.
  backend::Pixels Frame();

 private:
  std::unique_ptr<TApplication> app_;
  TFicheInstall* form_ = nullptr;
  std::vector<std::string> errorBoxes_;
};
