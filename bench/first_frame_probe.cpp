// Times a program from its exec to its first complete frame, seen from outside: it polls the root
// window's pixels at given points until each shows the colour of the finished frame. Then it
// reads the program's peak resident memory and ends it.
//
//   first_frame_probe [--settle MS] X,Y[=RRGGBB]... -- PROGRAM [ARGS...]
//
// With a colour at every point it prints "first_frame_ms=... cpu_ms=... vmhwm_kb=...": the wall
// time, the program's processor time by then (which other loads on the machine disturb less), and
// its peak resident memory after MS more milliseconds (default 500). Without colours it waits MS
// milliseconds (default 3000) and prints the points with the colours found there, ready to be
// passed back. Polling costs the same whatever the program.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct Point {
  int x, y;
  std::optional<unsigned long> colour;
};

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "first_frame_probe: %s\n", what.c_str());
  std::exit(1);
}

Point ParsePoint(const std::string& text) {
  Point p{};
  unsigned long colour = 0;
  const int n = std::sscanf(text.c_str(), "%d,%d=%lx", &p.x, &p.y, &colour);
  if (n < 2) Fail("not a point: " + text);
  if (n == 3) p.colour = colour;
  return p;
}

unsigned long PixelAt(Display* display, int x, int y) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) Fail("cannot read the screen");
  const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
  XDestroyImage(image);
  return pixel;
}

bool AllShown(Display* display, const std::vector<Point>& points) {
  for (const Point& p : points)
    if (PixelAt(display, p.x, p.y) != *p.colour) return false;
  return true;
}

pid_t Start(char** argv) {
  const pid_t pid = fork();
  if (pid < 0) Fail("cannot fork");
  if (pid == 0) {
    execv(argv[0], argv);
    std::perror(argv[0]);
    _exit(127);
  }
  return pid;
}

bool Exited(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == pid;
}

// User and system time of all the program's threads so far, in ms (the kernel counts it in
// clock ticks, usually of 10 ms).
double CpuMs(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // Fields after the command name, which may hold spaces, start at the state (field 3).
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  return (utime + stime) * 1000.0 / sysconf(_SC_CLK_TCK);
}

long PeakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

// Prints the points with the colours the program's settled screen shows there.
void Calibrate(Display* display, const std::vector<Point>& points, char** program, int settleMs) {
  const pid_t pid = Start(program);
  std::this_thread::sleep_for(milliseconds(settleMs));
  if (Exited(pid)) Fail("the program ended before it was read");
  for (const Point& p : points) std::printf("%d,%d=%06lx ", p.x, p.y, PixelAt(display, p.x, p.y));
  std::printf("\n");
  Stop(pid);
}

void Measure(Display* display, const std::vector<Point>& points, char** program, int settleMs) {
  // A previous window may still be on its way out.
  const auto clearBy = Clock::now() + milliseconds(2000);
  while (AllShown(display, points)) {
    if (Clock::now() > clearBy) Fail("the screen shows the finished frame before the start");
    std::this_thread::sleep_for(milliseconds(10));
  }

  const auto start = Clock::now();
  const pid_t pid = Start(program);
  const auto giveUp = start + milliseconds(20000);
  while (!AllShown(display, points)) {
    if (Exited(pid)) Fail("the program ended before its first frame");
    if (Clock::now() > giveUp) {
      Stop(pid);
      Fail("no complete frame within 20 s");
    }
    std::this_thread::sleep_for(milliseconds(1));
  }
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  const double cpuMs = CpuMs(pid);
  std::this_thread::sleep_for(milliseconds(settleMs));
  const long peakKb = PeakResidentKb(pid);
  Stop(pid);
  std::printf("first_frame_ms=%.1f cpu_ms=%.0f vmhwm_kb=%ld\n", ms, cpuMs, peakKb);
}

}  // namespace

int main(int argc, char** argv) {
  int settleMs = -1;
  std::vector<Point> points;
  int i = 1;
  for (; i < argc && std::string(argv[i]) != "--"; ++i) {
    if (std::string(argv[i]) == "--settle" && i + 1 < argc)
      settleMs = std::atoi(argv[++i]);
    else
      points.push_back(ParsePoint(argv[i]));
  }
  if (points.empty() || i + 1 >= argc) Fail("usage: [--settle MS] X,Y[=RRGGBB]... -- PROGRAM");
  char** program = argv + i + 1;

  Display* display = XOpenDisplay(nullptr);
  if (!display) Fail("cannot open the display");
  const bool calibrating =
      std::any_of(points.begin(), points.end(), [](const Point& p) { return !p.colour; });
  if (calibrating)
    Calibrate(display, points, program, settleMs < 0 ? 3000 : settleMs);
  else
    Measure(display, points, program, settleMs < 0 ? 500 : settleMs);
  XCloseDisplay(display);
  return 0;
}
