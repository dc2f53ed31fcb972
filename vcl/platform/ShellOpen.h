#pragma once
// The shell's "open" verb of the platform.
#include <functional>
#include <string>

namespace backend {

struct ShellResult {
  bool ok = false;
  std::string message;  // why it failed, in French, for the user
};

// How a shell that does not show its own failures has them shown: called on the main thread,
// also for a failure found after ShellOpen returned.
using ShellErrorReport = std::function<void(const std::string& message)>;

// Opens target as the desktop would and returns without waiting for what it started: an
// executable file is run; a document, folder or URL goes to the application chosen for it.
// Windows' shell shows its failures itself; Linux has report show them.
ShellResult ShellOpen(const std::string& target, const ShellErrorReport& report);

}  // namespace backend
