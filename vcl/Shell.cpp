#include "vcl/Shell.h"

#include "vcl/Application.h"
#include "vcl/Dialogs.h"

namespace {

// Where the platform's shell has no box of its own, its failures are shown in the standard error
// box, over the window the request came from.
void ShowShellError(const std::string& message) {
  if (Application) MessageDlg(message, mtError, {mbOK}, 0);
}

ShellHandler& Handler() {
  static ShellHandler handler;
  return handler;
}

}  // namespace

TShellResult ShellOpenRequest(const std::string& target) {
  if (!Handler()) return backend::ShellOpen(target, ShowShellError);
  if (Handler()(target)) return {true, {}};
  return {false, "Impossible d'ouvrir " + target};
}

void SetShellHandler(ShellHandler handler) {
  Handler() = std::move(handler);
}

TShellRecorder::TShellRecorder(bool succeed) {
  SetShellHandler([this, succeed](const std::string& target) {
    requests_.push_back(target);
    return succeed;
  });
}

TShellRecorder::~TShellRecorder() {
  SetShellHandler({});
}
