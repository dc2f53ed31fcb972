/*
 * Runs the launcher's form without a display. The backend is installed first, as the application
 * and its form are built on it, and is cleared last. It is shared state, so two of these objects
 * must not overlap.
 */
#include "support/OffscreenLauncher.h"

#include "support/MediumPaths.h"
#include "vcl/Application.h"
#include "vcl/platform/offscreen/OffscreenBackend.h"

OffscreenLauncher::OffscreenLauncher(const std::string& mediumFolder, ScreenSize screen,
                                     double scale) {
  backend::SetCurrentBackend(std::make_unique<backend::OffscreenBackend>(
      backend::OffscreenBackend::WorkAreaOfScreen(screen.width, screen.height), scale));
  app_ = std::make_unique<TApplication>();
  // An offscreen box would wait for ever for a click: its message is kept instead.
  app_->OnException = [this](const Exception& e) { errorBoxes_.push_back(e.Message()); };
  app_->SetExeName(Utf8FromPath(PathFromUtf8(mediumFolder) / "Install"));
  app_->CreateForm(form_);
  form_->Show();
}

OffscreenLauncher::~OffscreenLauncher() {
  app_.reset();
  backend::SetCurrentBackend(nullptr);
}

backend::Pixels OffscreenLauncher::Frame() {
  // The cast holds because the constructor installed the offscreen backend before the form
  // existed.
  return static_cast<backend::OffscreenHost*>(form_->Host())->Frame();
}
