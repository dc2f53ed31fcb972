// The native window backend on a private X server: real events from xdotool, pixels read back
// from the screen with ImageMagick. Skipped where those tools are missing.
#ifndef _WIN32
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/helpers/Exceptions.h"
#include "vcl/base/DeviceScale.h"
#include "vcl/platform/Backend.h"

extern char** environ;

namespace {

using backend::Rect;
using backend::Rgb;

bool HaveTool(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// An Xvfb of our own, so that the test neither needs nor disturbs the user's display.
class VirtualScreen {
 public:
  static constexpr int kWidth = 800, kHeight = 600;

  bool Start() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const std::string fd = std::to_string(fds[1]);
    const std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
    // -noreset: the root window's resources a test sets stay when its last client leaves.
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd,    "-screen", "0",
                                     screen, "-nolisten",  "tcp", "-noreset"};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const bool spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (!spawned) pid_ = 0;
    // Xvfb writes its display number once it accepts clients, or dies and closes the pipe.
    std::string number;
    char c;
    while (spawned && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return false;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // At 96 dpi, whatever the desktop running the tests says; the scaled tests set their own.
    unsetenv("GDK_SCALE");
    return true;
  }

  ~VirtualScreen() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_ = 0;
};

struct Button {
  backend::MouseButton button;
  bool down;
  int x, y;
  unsigned shift;
};

struct Key {
  int key;
  bool down;
  unsigned shift;
};

// Paints the whole window in one colour and records what arrives.
class Recorder : public backend::WindowEvents {
 public:
  Rgb color = 0x0000FF;
  std::vector<Rect> painted;
  std::vector<std::pair<int, int>> moves;
  std::vector<Button> buttons;
  std::vector<Key> keys;

  void HostPaint(backend::Painter& painter, const Rect& dirty) override {
    painted.push_back(dirty);
    painter.FillRect({0, 0, 10000, 10000}, color);
  }
  void HostMouseMove(int x, int y, unsigned) override { moves.emplace_back(x, y); }
  void HostMouseButton(backend::MouseButton button, bool down, int x, int y,
                       unsigned shift) override {
    buttons.push_back({button, down, x, y, shift});
  }
  void HostMouseLeave() override {}
  void HostKey(int key, bool down, unsigned shift) override { keys.push_back({key, down, shift}); }
  void HostResized(int, int) override {}
  void HostCloseRequested() override {}
};

class PosixWindow : public testing::Test {
 protected:
  static constexpr Rect kBounds{100, 80, 400, 280};

  // One X server for the whole program, ended as it exits: SDL's connection to the display
  // outlives every backend, so a second server would find it broken.
  static void SetUpTestSuite() {
    if (screen_ || !HaveTool("Xvfb") || !HaveTool("xdotool") || !HaveTool("import")) return;
    auto screen = std::make_unique<VirtualScreen>();
    if (screen->Start()) screen_ = std::move(screen);
  }

  void SetUp() override {
    // scripts/deps.sh installs them: a missing one is a broken machine, not a reason to pass.
    ASSERT_TRUE(screen_) << "needs Xvfb, xdotool and ImageMagick, and an Xvfb that starts";
    backend_ = backend::CreateNativeBackend();
  }

  // Opens a window at kBounds and waits until it has been painted.
  std::unique_ptr<backend::WindowHost> ShowWindow(backend::WindowStyle style = {}) {
    auto host = backend_->CreateHost(events_, style);
    host->SetClientBounds(kBounds);
    host->Show(false);
    host->Update();
    EXPECT_TRUE(PumpUntil([&] { return !events_.painted.empty(); }));
    return host;
  }

  // Handles events until the condition holds; false if it never does.
  template <typename Condition>
  bool PumpUntil(Condition condition) {
    for (int attempt = 0; attempt < 500; ++attempt) {
      backend_->ProcessMessages();
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  // Lets what the X server has queued arrive, without expecting anything.
  void Settle() {
    std::system("xdotool sleep 0.2");
    backend_->ProcessMessages();
  }

  static void Xdotool(const std::string& args) {
    ASSERT_EQ(std::system(("xdotool " + args).c_str()), 0) << args;
  }

  // The screen in `around` is red inside `red` (screen coordinates) and blue elsewhere.
  static void ExpectRedOnlyIn(const Rect& around, const Rect& red) {
    const std::vector<Rgb> got = Screen(around);
    ASSERT_EQ(got.size(), static_cast<std::size_t>(around.Width() * around.Height()));
    for (int y = around.top; y < around.bottom; ++y)
      for (int x = around.left; x < around.right; ++x)
        EXPECT_EQ(got[(y - around.top) * around.Width() + x - around.left],
                  red.Contains(x, y) ? 0xFF0000u : 0x0000FFu)
            << x << "," << y;
  }

  // The screen's pixels in r, 0xRRGGBB, rows top to bottom.
  static std::vector<Rgb> Screen(const Rect& r) {
    const std::string file = testing::TempDir() + "posix_window_screen.rgb";
    const std::string command = "import -window root -crop " + std::to_string(r.Width()) + "x" +
                                std::to_string(r.Height()) + "+" + std::to_string(r.left) + "+" +
                                std::to_string(r.top) + " -depth 8 rgb:" + file;
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::remove(file.c_str());
    std::vector<Rgb> pixels;
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3)
      pixels.push_back(backend::MakeRgb(bytes[i], bytes[i + 1], bytes[i + 2]));
    return pixels;
  }

  static inline std::unique_ptr<VirtualScreen> screen_;
  Recorder events_;
  std::unique_ptr<backend::Backend> backend_;
};

TEST_F(PosixWindow, ClicksArriveInClientCoordinatesWithTheButtonsHeld) {
  auto host = ShowWindow();
  Xdotool("mousemove 150 130");
  ASSERT_TRUE(PumpUntil([&] { return !events_.moves.empty(); }));
  EXPECT_EQ(events_.moves.back(), (std::pair{50, 50}));
  Xdotool("click 1");
  ASSERT_TRUE(PumpUntil([&] { return events_.buttons.size() == 2; }));
  const Button down = events_.buttons[0], up = events_.buttons[1];
  EXPECT_EQ(down.button, backend::MouseButton::Left);
  EXPECT_TRUE(down.down);
  EXPECT_EQ((std::pair{down.x, down.y}), (std::pair{50, 50}));
  EXPECT_EQ(down.shift, unsigned{backend::kLeft});
  EXPECT_FALSE(up.down);
  EXPECT_EQ(up.shift, 0u);
}

TEST_F(PosixWindow, KeysArriveAsVirtualKeysWithTheirModifiers) {
  auto host = ShowWindow();
  Xdotool("mousemove 150 130");
  Settle();
  Xdotool("key a key shift+Return key Escape key F4 key Left");
  auto downs = [&] {
    std::vector<std::pair<int, unsigned>> result;
    for (const Key& key : events_.keys)
      if (key.down) result.emplace_back(key.key, key.shift);
    return result;
  };
  ASSERT_TRUE(PumpUntil([&] { return downs().size() == 6; }));
  const std::vector<std::pair<int, unsigned>> expected = {
      {'A', 0u},
      {16, unsigned{backend::kShift}},  // the shift key itself
      {backend::kVkReturn, unsigned{backend::kShift}},
      {backend::kVkEscape, 0u},
      {backend::kVkF4, 0u},
      {backend::kVkLeft, 0u}};
  EXPECT_EQ(downs(), expected);
}

TEST_F(PosixWindow, UpdatePaintsOnlyTheInvalidatedArea) {
  auto host = ShowWindow();
  EXPECT_EQ(Screen({kBounds.left, kBounds.top, kBounds.left + 2, kBounds.top + 1}),
            (std::vector<Rgb>{0x0000FF, 0x0000FF}));
  events_.painted.clear();
  events_.color = 0xFF0000;
  const Rect dirty{10, 20, 14, 23};
  host->Invalidate(dirty);
  host->Update();
  EXPECT_EQ(events_.painted, std::vector<Rect>{dirty});
  // Direct drawing, then showing the whole window: what the paint left outside its area shows.
  host->BeginDirect().FillRect({0, 0, 1, 1}, 0x00FF00);
  host->EndDirect({0, 0, kBounds.Width(), kBounds.Height()});
  const Rect around{dirty.left - 1, dirty.top - 1, dirty.right + 1, dirty.bottom + 1};
  ExpectRedOnlyIn(around.Offset(kBounds.left, kBounds.top),
                  dirty.Offset(kBounds.left, kBounds.top));
  EXPECT_EQ(Screen({kBounds.left, kBounds.top, kBounds.left + 2, kBounds.top + 1}),
            (std::vector<Rgb>{0x00FF00, 0x0000FF}));
}

// Painted while still hidden and on the screen when Show returns: never an empty window.
TEST_F(PosixWindow, TheFirstFrameIsOnTheScreenWhenShowReturns) {
  events_.color = 0x00FF80;
  auto host = backend_->CreateHost(events_, {});
  host->SetClientBounds(kBounds);
  host->Show(false);
  EXPECT_EQ(events_.painted, (std::vector<Rect>{{0, 0, kBounds.Width(), kBounds.Height()}}));
  EXPECT_EQ(Screen({kBounds.left, kBounds.top, kBounds.left + 1, kBounds.top + 1}),
            std::vector<Rgb>{0x00FF80});
  EXPECT_EQ(Screen({kBounds.right - 1, kBounds.bottom - 1, kBounds.right, kBounds.bottom}),
            std::vector<Rgb>{0x00FF80});
}

TEST_F(PosixWindow, ADisabledWindowIgnoresInput) {
  auto host = ShowWindow();
  host->SetEnabled(false);
  Settle();
  // What arrived while the window was shown (the pointer may already be inside) is not the test.
  events_.moves.clear();
  events_.buttons.clear();
  events_.keys.clear();
  Xdotool("mousemove 150 130 click 1 key a");
  Settle();
  EXPECT_TRUE(events_.moves.empty());
  EXPECT_TRUE(events_.buttons.empty());
  EXPECT_TRUE(events_.keys.empty());
  host->SetEnabled(true);
  Xdotool("click 1");
  EXPECT_TRUE(PumpUntil([&] { return events_.buttons.size() == 2; }));
}

TEST_F(PosixWindow, ARefusedWindowIsTheLibrarysExceptionAndTheNextOneIsMade) {
  backend::RefuseNextWindows(1);
  EXPECT_EQ(MessageOf([&] { backend_->CreateHost(events_, {}); }),
            "Impossible de créer une fenêtre : refusée");
  ShowWindow();
}

TEST_F(PosixWindow, AMaximisedWindowTakesTheWorkAreaWithoutAWindowManager) {
  const Rect work = backend_->WorkArea();
  EXPECT_EQ(work, (Rect{0, 0, VirtualScreen::kWidth, VirtualScreen::kHeight}));
  auto host = backend_->CreateHost(events_, {});
  host->SetClientBounds(kBounds);
  host->Show(true);
  const backend::Size expected{work.Width(), work.Height()};
  EXPECT_EQ(host->ClientSize(), expected);
  EXPECT_EQ(backend_->MaximizedClientSize({}), expected);
  host->Update();
  ASSERT_TRUE(PumpUntil([&] { return !events_.painted.empty(); }));
  EXPECT_EQ(Screen({work.right - 1, work.bottom - 1, work.right, work.bottom}),
            std::vector<Rgb>{0x0000FF});
}

// SDL wakes its loop with an event sent, over a second connection, to a window that may be
// destroyed meanwhile: the server's BadWindow must not end the program, while any other error
// still does, with Xlib's message. Run in a program of its own (the probe), since it may end.
TEST_F(PosixWindow, OnlyAnEventSentToAWindowAlreadyGoneIsForgiven) {
  struct Case {
    const char* request;
    int exitStatus;
    const char* message;
  };
  for (const Case& c : {Case{"send", 0, ""}, Case{"map", 1, "BadWindow"}}) {
    const std::string output = testing::TempDir() + "x_error_probe.txt";
    const int status = std::system(
        (std::string(X_ERROR_PROBE) + " " + c.request + " >" + output + " 2>&1").c_str());
    std::ifstream in(output);
    const std::string said{std::istreambuf_iterator<char>(in), {}};
    std::remove(output.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << c.request << ": ended by a signal; said:\n" << said;
    EXPECT_EQ(WEXITSTATUS(status), c.exitStatus) << c.request << ": said:\n" << said;
    EXPECT_NE(said.find(c.message), std::string::npos) << c.request << ": said:\n" << said;
  }
}

// The same window on a desktop that asks for a scale, in one of the two ways: the form sees
// logical pixels, the screen shows device ones.
struct DesktopScaleCase {
  const char* name;
  const char* gdkScale;   // nullptr: not set
  const char* resources;  // the root window's RESOURCE_MANAGER, nullptr: none
  double scale;
  // A point of the screen inside the window (at kBounds) and the client point it is.
  int screenX, screenY, clientX, clientY;
  Rect workArea;  // the 800 x 600 screen, logical
};

class PosixScaledWindow : public PosixWindow, public testing::WithParamInterface<DesktopScaleCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(screen_) << "needs Xvfb, xdotool and ImageMagick, and an Xvfb that starts";
    ASSERT_TRUE(HaveTool("xrdb")) << "needs xrdb (x11-xserver-utils)";
    if (GetParam().gdkScale) setenv("GDK_SCALE", GetParam().gdkScale, 1);
    SetResources(GetParam().resources);
    PosixWindow::SetUp();
  }
  void TearDown() override {
    unsetenv("GDK_SCALE");
    SetResources(nullptr);
  }

  // The root window's resources, as a desktop sets them; read by every backend as its display
  // starts. nullptr: none.
  static void SetResources(const char* text) {
    if (!text) {
      ASSERT_EQ(std::system("xrdb -remove"), 0);
      return;
    }
    const std::string file = testing::TempDir() + "posix_window_resources";
    std::ofstream(file) << text;
    ASSERT_EQ(std::system(("xrdb -nocpp -load " + file).c_str()), 0);
    std::remove(file.c_str());
  }

  Rect Device(const Rect& r) const { return backend::ToDevice(r, GetParam().scale); }
};

TEST_P(PosixScaledWindow, TheWorkAreaIsInLogicalPixels) {
  EXPECT_EQ(backend_->WorkArea(), GetParam().workArea);
  EXPECT_EQ(backend_->MaximizedClientSize({}),
            (backend::Size{GetParam().workArea.Width(), GetParam().workArea.Height()}));
}

TEST_P(PosixScaledWindow, TheWindowCoversItsDevicePixels) {
  auto host = ShowWindow();
  EXPECT_EQ(host->ClientSize(), (backend::Size{kBounds.Width(), kBounds.Height()}));
  const Rect d = Device(kBounds);
  EXPECT_EQ(Screen({d.left, d.top, d.left + 1, d.top + 1}), std::vector<Rgb>{0x0000FF});
  EXPECT_EQ(Screen({d.right - 1, d.bottom - 1, d.right, d.bottom}), std::vector<Rgb>{0x0000FF});
  EXPECT_NE(Screen({d.left - 1, d.top - 1, d.left, d.top}), std::vector<Rgb>{0x0000FF});
}

TEST_P(PosixScaledWindow, ClicksArriveInLogicalClientCoordinates) {
  auto host = ShowWindow();
  const DesktopScaleCase& c = GetParam();
  Xdotool("mousemove " + std::to_string(c.screenX) + " " + std::to_string(c.screenY));
  ASSERT_TRUE(PumpUntil([&] { return !events_.moves.empty(); }));
  EXPECT_EQ(events_.moves.back(), (std::pair{c.clientX, c.clientY}));
  Xdotool("click 1");
  ASSERT_TRUE(PumpUntil([&] { return events_.buttons.size() == 2; }));
  EXPECT_EQ((std::pair{events_.buttons[0].x, events_.buttons[0].y}),
            (std::pair{c.clientX, c.clientY}));
}

// The painter's clip and the update both come from the rounded device edges: no device pixel of
// the area is left stale, none beside it shown.
TEST_P(PosixScaledWindow, UpdateShowsTheDevicePixelsOfTheInvalidatedArea) {
  auto host = ShowWindow();
  events_.painted.clear();
  events_.color = 0xFF0000;
  const Rect dirty{10, 20, 14, 23};
  host->Invalidate(dirty);
  host->Update();
  EXPECT_EQ(events_.painted, std::vector<Rect>{dirty});
  const Rect device = Device(dirty.Offset(kBounds.left, kBounds.top));
  ExpectRedOnlyIn({device.left - 2, device.top - 2, device.right + 2, device.bottom + 2}, device);
}

TEST_P(PosixScaledWindow, AMaximisedWindowCoversTheScreenToItsLastDevicePixel) {
  auto host = backend_->CreateHost(events_, {});
  host->SetClientBounds(kBounds);
  host->Show(true);
  const Rect work = GetParam().workArea;
  EXPECT_EQ(host->ClientSize(), (backend::Size{work.Width(), work.Height()}));
  host->Update();
  ASSERT_TRUE(PumpUntil([&] { return !events_.painted.empty(); }));
  constexpr int w = VirtualScreen::kWidth, h = VirtualScreen::kHeight;
  EXPECT_EQ(Screen({w - 1, h - 1, w, h}), std::vector<Rgb>{0x0000FF});
  EXPECT_EQ(Screen({0, 0, 1, 1}), std::vector<Rgb>{0x0000FF});
}

INSTANTIATE_TEST_SUITE_P(
    Scales, PosixScaledWindow,
    testing::Values(
        // kBounds at 2: device 200, 160 to 800, 560. Screen 301 is client device 101: logical 50.
        DesktopScaleCase{"GdkScale2", "2", nullptr, 2, 301, 261, 50, 50, {0, 0, 400, 300}},
        // At 1.5: device 150, 120 to 600, 420. Client device 76 lies in logical 50 (device 75
        // and 76: 50 * 1.5 = 75, 51 * 1.5 = 76.5 rounds up). 800 / 1.5 = 533.3, and logical 533
        // ends on device 800 (799.5 rounds up).
        DesktopScaleCase{"XftDpi144",
                         nullptr,
                         "Xcursor.size:\t24\nXft.dpi:\t144\n",
                         1.5,
                         226,
                         196,
                         50,
                         50,
                         {0, 0, 533, 400}},
        // GDK_SCALE wins over Xft.dpi.
        DesktopScaleCase{
            "GdkScaleOverXftDpi", "2", "Xft.dpi:\t144\n", 2, 301, 261, 50, 50, {0, 0, 400, 300}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
#endif
