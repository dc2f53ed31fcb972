#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <thread>
#include <vector>

#include "vcl/platform/Shell.h"
#include "vcl/platform/posix/PosixErrors.h"
#include "vcl/platform/posix/PosixPaths.h"

extern char** environ;

namespace backend {
namespace {

// "http://...", "mailto:..." but not "c:\...": a scheme has two characters at least.
bool IsUrl(const std::string& target) {
  const std::size_t colon = target.find(':');
  if (colon == std::string::npos || colon < 2 ||
      !std::isalpha(static_cast<unsigned char>(target[0])))
    return false;
  for (std::size_t i = 1; i < colon; ++i) {
    const auto c = static_cast<unsigned char>(target[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

ShellResult Failure(const std::string& target, const std::string& reason) {
  return {false, "Impossible d'ouvrir " + target + " : " + reason};
}

// Starts args[0] (looked up in PATH when searchPath) without a shell, in a session of its own so
// that it outlives us and ignores our terminal, with the signal handling a new program expects.
// A thread of ours reaps it when it ends, so that no zombie is left.
ShellResult Spawn(const std::vector<std::string>& args, bool searchPath,
                  const std::string& target) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, reset;
  sigemptyset(&none);
  sigemptyset(&reset);
  for (int sig : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGCHLD, SIGXFSZ})
    sigaddset(&reset, sig);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &reset);
  posix_spawnattr_setflags(&attr,
                           POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid;
  const int err = searchPath ? posix_spawnp(&pid, argv[0], nullptr, &attr, argv.data(), environ)
                             : posix_spawn(&pid, argv[0], nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  if (err != 0)
    return Failure(
        target, err == ENOENT && searchPath ? args[0] + " est introuvable" : posix::ErrorText(err));
  std::thread([pid] {
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return {true, {}};
}

}  // namespace

ShellResult ShellOpen(const std::string& target) {
  if (IsUrl(target)) return Spawn({"xdg-open", target}, true, target);
  const std::string path = posix::ResolvePath(target);
  struct stat st;
  if (path.empty() || stat(path.c_str(), &st) != 0)
    return Failure(target, posix::ErrorText(ENOENT));
  if (S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0) return Spawn({path}, false, target);
  return Spawn({"xdg-open", path}, true, target);
}

}  // namespace backend
