#include "support/RunProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace {

// The started program's id, or -1.
pid_t Start(const std::vector<std::string>& argv, const posix_spawn_file_actions_t& actions) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  return posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) ? -1 : pid;
}

int Wait(pid_t pid) {
  if (pid < 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int RunProgram(const std::vector<std::string>& argv, const std::string& outputFile) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!outputFile.empty())
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
  const pid_t pid = Start(argv, actions);
  posix_spawn_file_actions_destroy(&actions);
  return Wait(pid);
}

int RunProgramWith(const std::vector<std::string>& argv, const std::string& input,
                   std::string* output) {
  // The input is in a pipe before the program starts, whole and with the pipe's end closed: it can
  // open its standard input by name (/dev/stdin), as a socket could not be, and it can never
  // leave before the write, which would end this one with SIGPIPE.
  int in[2], out[2];
  if (pipe2(in, O_CLOEXEC) != 0) return -1;
  const int room = fcntl(in[1], F_GETPIPE_SZ);
  bool written = room >= 0 && input.size() <= static_cast<std::size_t>(room);
  for (std::size_t sent = 0; written && sent < input.size();) {
    const ssize_t now = write(in[1], input.data() + sent, input.size() - sent);
    if (now < 0 && errno == EINTR) continue;
    written = now > 0;
    if (written) sent += static_cast<std::size_t>(now);
  }
  close(in[1]);
  if (!written || pipe2(out, O_CLOEXEC) != 0) {
    close(in[0]);
    return -1;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, out[1], 2);
  const pid_t pid = Start(argv, actions);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
  output->clear();
  char buffer[4096];
  for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    output->append(buffer, static_cast<std::size_t>(got));
  }
  close(out[0]);
  return Wait(pid);
}
