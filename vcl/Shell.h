#pragma once
// Opening a file, folder or URL with the shell, and the seam that lets tests see the requests
// instead of starting anything.
#include <functional>
#include <string>
#include <vector>

#include "vcl/platform/ShellOpen.h"

using TShellResult = backend::ShellResult;

// What the library calls to open a target: the platform's shell, or the handler set below.
TShellResult ShellOpenRequest(const std::string& target);

// Replaces the real shell: the handler gets every request and says whether it succeeded. An
// empty handler restores the real shell.
using ShellHandler = std::function<bool(const std::string& target)>;
void SetShellHandler(ShellHandler handler);

// Records the requests made while it lives, in order, and answers them all with `succeed`.
class TShellRecorder {
 public:
  explicit TShellRecorder(bool succeed = true);
  ~TShellRecorder();
  TShellRecorder(const TShellRecorder&) = delete;
  TShellRecorder& operator=(const TShellRecorder&) = delete;

  const std::vector<std::string>& Requests() const { return requests_; }

 private:
  std::vector<std::string> requests_;
};
