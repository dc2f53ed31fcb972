#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <future>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "vcl/platform/Files.h"
#include "vcl/platform/MainThread.h"
#include "vcl/platform/ShellOpen.h"
#include "vcl/platform/posix/PosixErrors.h"
#include "vcl/platform/posix/PosixPaths.h"

extern char** environ;

namespace backend {
namespace {

constexpr const char* kOpener = "xdg-open";
constexpr char kElfMagic[] = {'\x7F', 'E', 'L', 'F'};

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

std::string FailureText(const std::string& shown, const std::string& reason) {
  return "Impossible d'ouvrir " + shown + " : " + reason;
}

ShellResult Failure(const std::string& shown, const std::string& reason,
                    const ShellErrorReport& report) {
  ShellResult result{false, FailureText(shown, reason)};
  if (report) report(result.message);
  return result;
}

// What the opener's end says went wrong (its documented exit statuses).
std::string OpenerFailure(int status) {
  if (!WIFEXITED(status)) return std::string(kOpener) + " a été interrompu";
  switch (WEXITSTATUS(status)) {
    case 2:
      return posix::ErrorText(ENOENT);
    case 3:
      return "aucune application n'est associée à ce fichier";
    case 4:
      return "l'application associée à ce fichier a échoué";
    default:
      return std::string(kOpener) + " a échoué (code " + std::to_string(WEXITSTATUS(status)) + ")";
  }
}

// A Linux program: an ELF executable or a "#!" script. The execute bit alone says nothing on a
// medium written for Windows, where a disc without Rock Ridge or a FAT stick gives every file one.
bool IsLinuxProgram(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);  // a FIFO cannot hold it
  if (fd < 0) return false;
  char head[4];
  ssize_t n;
  do n = read(fd, head, sizeof head);
  while (n < 0 && errno == EINTR);
  close(fd);
  const std::string_view got(head, n > 0 ? static_cast<std::size_t>(n) : 0);
  return got.starts_with(std::string_view(kElfMagic, sizeof kElfMagic)) || got.starts_with("#!");
}

// Waits for the child whose id `child` brings (none when it did not start), so that no zombie is
// left, and reports an opener's failure. It runs before the child exists: when no thread can be
// made, nothing is started.
void Reap(std::future<pid_t> child, std::string path, bool viaOpener, ShellErrorReport report) {
  const pid_t pid = child.get();
  if (pid <= 0) return;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return;
  if (!viaOpener || !report || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) return;
  PostToMainThread(
      [report, message = FailureText(path, OpenerFailure(status))] { report(message); });
}

// Starts the program file `path`, or the opener on `path` when viaOpener, without a shell, in a
// session of its own so that it outlives us and ignores our terminal, with the signal handling a
// new program expects. A thread of ours reaps it when it ends. A program is not watched; the
// opener's failure arrives after we returned, so it is reported from the main thread's loop.
// Returns the error of the start, 0 when it started.
int Spawn(const std::string& path, bool viaOpener, const ShellErrorReport& report) {
  std::vector<std::string> args;
  if (viaOpener) args.emplace_back(kOpener);
  args.push_back(path);
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  std::promise<pid_t> child;
  try {
    std::thread(Reap, child.get_future(), path, viaOpener, report).detach();
  } catch (const std::system_error& e) {
    return e.code().value();
  }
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
  pid_t pid = 0;
  const int err = viaOpener ? posix_spawnp(&pid, kOpener, nullptr, &attr, argv.data(), environ)
                            : posix_spawn(&pid, argv[0], nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  child.set_value(err == 0 ? pid : 0);
  return err;
}

ShellResult Open(const std::string& path, const ShellErrorReport& report) {
  const int err = Spawn(path, true, report);
  if (err == 0) return {true, {}};
  return Failure(path,
                 err == ENOENT ? std::string(kOpener) + " est introuvable" : posix::ErrorText(err),
                 report);
}

// A program the system will not run after all (another machine's, or on a medium mounted
// without execution) is handed to the desktop like any other file.
ShellResult Run(const std::string& path, const ShellErrorReport& report) {
  const int err = Spawn(path, false, report);
  if (err == 0) return {true, {}};
  if (err == ENOEXEC || err == EACCES) return Open(path, report);
  return Failure(path, posix::ErrorText(err), report);
}

}  // namespace

ShellResult ShellOpen(const std::string& target, const ShellErrorReport& report) {
  if (IsUrl(target)) return Open(target, report);
  const std::string path = posix::ResolvePath(target);
  struct stat st;
  if (path.empty() || stat(path.c_str(), &st) != 0)
    return Failure(NativePath(target), posix::ErrorText(ENOENT), report);
  if (S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0 && IsLinuxProgram(path))
    return Run(path, report);
  return Open(path, report);
}

}  // namespace backend
