#pragma once
// The shell's "open" verb of the platform.
#include <string>

namespace backend {

struct ShellResult {
  bool ok = false;
  std::string message;  // why it failed, in French, for the user
};

// Opens target as the desktop would and returns without waiting for what it started: an
// executable file is run; a document, folder or URL goes to the application chosen for it.
ShellResult ShellOpen(const std::string& target);

}  // namespace backend
