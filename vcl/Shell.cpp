#include "vcl/Shell.h"

namespace {

ShellHandler& Handler() {
  static ShellHandler handler;
  return handler;
}

}  // namespace

TShellResult ShellOpenRequest(const std::string& target) {
  if (!Handler()) return backend::ShellOpen(target);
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
