// A form's Win32 window: its frame, its place, the messages it turns into the library's events,
// and what it shows after a paint.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/helpers/Exceptions.h"
#include "vcl/base/DeviceScale.h"
#include "vcl/platform/win32/Dib.h"
#include "vcl/platform/win32/Win32Backend.h"
#include "vcl/platform/win32/Win32Host.h"
#include "vcl/platform/win32/WinApi.h"
#include "vcl/platform/win32/WinText.h"

namespace {

using backend::Rect;
using backend::win32::Win32Host;

struct Event {
  std::string kind;
  int a = 0, b = 0, c = 0;
  bool operator==(const Event&) const = default;
};

void PrintTo(const Event& e, std::ostream* os) {
  *os << e.kind << "(" << e.a << "," << e.b << "," << e.c << ")";
}

class Recorder : public backend::WindowEvents {
 public:
  void HostPaint(backend::Painter& painter, const Rect& dirty) override {
    painted.push_back(dirty);
    painter.FillRect({-1000, -1000, 5000, 5000}, paintColor);  // the painter keeps to dirty
    if (onPaint) onPaint();
  }
  void HostMouseMove(int x, int y, unsigned) override { events.push_back({"move", x, y}); }
  void HostMouseButton(backend::MouseButton button, bool down, int x, int y, unsigned) override {
    events.push_back({down ? "down" : "up", static_cast<int>(button), x, y});
    if (onButton) onButton();
  }
  void HostMouseLeave() override { events.push_back({"leave"}); }
  void HostKey(int key, bool down, unsigned) override {
    events.push_back({down ? "keydown" : "keyup", key});
  }
  void HostResized(int w, int h) override { events.push_back({"resized", w, h}); }
  void HostCloseRequested() override { events.push_back({"close"}); }

  std::vector<Event> events;
  std::vector<Rect> painted;
  backend::Rgb paintColor = 0xFF0000;
  std::function<void()> onButton, onPaint;
};

class Win32HostTest : public testing::Test {
 protected:
  std::unique_ptr<Win32Host> Make(const backend::WindowStyle& style = {}) {
    auto host = backend_.CreateHost(recorder_, style);
    return std::unique_ptr<Win32Host>(static_cast<Win32Host*>(host.release()));
  }
  // What the window's client area shows.
  static backend::Pixels Shown(const Win32Host& host) {
    RECT client;
    GetClientRect(host.Window(), &client);
    backend::win32::Dib copy(client.right, client.bottom);
    const HDC dc = GetDC(host.Window());
    BitBlt(copy.Dc(), 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(host.Window(), dc);
    backend::Pixels pixels(client.right, client.bottom);
    for (int y = 0; y < pixels.height; ++y)
      for (int x = 0; x < pixels.width; ++x) pixels.At(x, y) = copy.Row(y)[x] & 0xFFFFFF;
    return pixels;
  }

  // Shows the window painted blue, then invalidates r and updates it, painted red; what the
  // update painted.
  std::vector<Rect> RepaintedRed(Win32Host& host, const Rect& r) {
    recorder_.paintColor = 0x0000FF;
    host.Show(false);
    recorder_.painted.clear();
    recorder_.paintColor = 0xFF0000;
    host.Invalidate(r);
    host.Update();
    return recorder_.painted;
  }
  // Every pixel shown red inside red, blue elsewhere.
  static void ExpectShownRedOnlyIn(const Win32Host& host, const Rect& red) {
    const backend::Pixels shown = Shown(host);
    for (int y = 0; y < shown.height; ++y)
      for (int x = 0; x < shown.width; ++x)
        ASSERT_EQ(shown.At(x, y), red.Contains(x, y) ? 0xFF0000u : 0x0000FFu) << x << "," << y;
  }

  backend::win32::Win32Backend backend_;
  Recorder recorder_;
};

struct StyleCase {
  const char* name;
  backend::WindowStyle style;
  DWORD present, absent;
};

class Win32HostStyle : public Win32HostTest, public testing::WithParamInterface<StyleCase> {};

TEST_P(Win32HostStyle, FrameAndTitleButtonsFollowTheForm) {
  const auto host = Make(GetParam().style);
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(host->Window(), GWL_STYLE));
  EXPECT_EQ(style & GetParam().present, GetParam().present);
  EXPECT_EQ(style & GetParam().absent, 0u);
}

INSTANTIATE_TEST_SUITE_P(Styles, Win32HostStyle,
                         testing::Values(StyleCase{"Sizeable", {}, WS_OVERLAPPEDWINDOW, 0},
                                         StyleCase{"SingleWithSystemMenuOnly",
                                                   {false, true, false, false, false},
                                                   WS_CAPTION | WS_SYSMENU,
                                                   WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX},
                                         StyleCase{"NoSystemMenu",
                                                   {true, false, false, false, false},
                                                   WS_CAPTION | WS_THICKFRAME,
                                                   WS_SYSMENU}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Win32HostTest, TheClientAreaGoesWhereTheFormSaysAndThatIsNoNews) {
  const auto host = Make({false, true, false, false, false});
  host->SetClientBounds({100, 80, 409, 284});
  POINT origin{0, 0};
  ClientToScreen(host->Window(), &origin);
  EXPECT_EQ(origin.x, 100);
  EXPECT_EQ(origin.y, 80);
  EXPECT_EQ(host->ClientSize(), (backend::Size{309, 204}));
  EXPECT_TRUE(recorder_.events.empty());
}

TEST_F(Win32HostTest, MaximisedItHasTheClientSizeTheBackendForetold) {
  const auto host = Make();
  host->SetClientBounds({40, 69, 816, 588});
  host->Show(true);
  EXPECT_TRUE(IsZoomed(host->Window()));
  const backend::Size size = backend_.MaximizedClientSize({});
  EXPECT_EQ(host->ClientSize(), size);
  EXPECT_EQ(recorder_.events, (std::vector<Event>{{"resized", size.cx, size.cy}}));
  RECT work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_EQ(backend_.WorkArea(), (Rect{work.left, work.top, work.right, work.bottom}));
  EXPECT_EQ(size.cx, work.right - work.left);
}

TEST_F(Win32HostTest, MessagesBecomeTheLibrarysEvents) {
  const auto host = Make();
  const HWND window = host->Window();
  SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(10, 20));
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(11, 21));
  SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(-5, 22));  // held outside: negative
  SendMessageW(window, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(1, 2));
  SendMessageW(window, WM_MBUTTONUP, 0, MAKELPARAM(3, 4));
  SendMessageW(window, WM_MOUSELEAVE, 0, 0);
  SendMessageW(window, WM_KEYDOWN, VK_RETURN, 0);
  SendMessageW(window, WM_KEYUP, VK_ESCAPE, 0);
  SendMessageW(window, WM_SYSKEYDOWN, VK_MENU, 1 << 29);
  SendMessageW(window, WM_SYSKEYUP, VK_F10, 1 << 29);
  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(recorder_.events, (std::vector<Event>{{"move", 10, 20},
                                                  {"down", 0, 11, 21},
                                                  {"up", 0, -5, 22},
                                                  {"down", 1, 1, 2},
                                                  {"up", 2, 3, 4},
                                                  {"leave"},
                                                  {"keydown", VK_RETURN},
                                                  {"keyup", VK_ESCAPE},
                                                  {"keydown", VK_MENU},
                                                  {"keyup", VK_F10},
                                                  {"close"}}));
  EXPECT_TRUE(IsWindow(window));  // closing is the form's decision
}

TEST_F(Win32HostTest, ASizeTheUserMakesIsNews) {
  const auto host = Make();
  host->SetClientBounds({0, 0, 300, 200});
  SetWindowPos(host->Window(), nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
  RECT client;
  GetClientRect(host->Window(), &client);
  EXPECT_EQ(recorder_.events, (std::vector<Event>{{"resized", client.right, client.bottom}}));
}

TEST_F(Win32HostTest, APaintCoversWhatWasInvalidatedAndShowsIt) {
  const auto host = Make();
  host->SetClientBounds({0, 0, 60, 40});
  ASSERT_EQ(RepaintedRed(*host, {10, 5, 20, 15}), std::vector<Rect>{(Rect{10, 5, 20, 15})});
  ExpectShownRedOnlyIn(*host, {10, 5, 20, 15});
}

TEST_F(Win32HostTest, AWindowAppearsWithAWholeFramePaintedWhileItWasHidden) {
  const auto host = Make();
  host->SetClientBounds({0, 0, 160, 40});
  const backend::Size size = host->ClientSize();
  std::vector<bool> visibleWhenPainted;
  recorder_.onPaint = [&] { visibleWhenPainted.push_back(IsWindowVisible(host->Window())); };
  recorder_.paintColor = 0x00FF00;
  host->Show(false);
  EXPECT_EQ(recorder_.painted, std::vector<Rect>{(Rect{0, 0, size.cx, size.cy})});
  EXPECT_EQ(visibleWhenPainted, std::vector<bool>{false});
  const backend::Pixels shown = Shown(*host);  // no message handled: shown by Show itself
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x) ASSERT_EQ(shown.At(x, y), 0x00FF00u) << x << "," << y;
}

// Shown maximised from other bounds: the frame painted ahead has the wrong size and is not shown.
TEST_F(Win32HostTest, AFrameAheadOfAnotherSizeIsPaintedAgainAtTheShownSize) {
  const auto host = Make();
  host->SetClientBounds({40, 69, 816, 588});
  host->Show(true);
  const backend::Size size = backend_.MaximizedClientSize({});
  EXPECT_EQ(recorder_.painted, (std::vector<Rect>{{0, 0, 776, 519}, {0, 0, size.cx, size.cy}}));
}

TEST_F(Win32HostTest, DirectDrawingShowsTheTouchedArea) {
  const auto host = Make();
  host->SetClientBounds({0, 0, 30, 30});
  host->Show(false);
  recorder_.paintColor = 0x000000;
  host->Invalidate({0, 0, 30, 30});
  host->Update();
  host->BeginDirect().FillRect({5, 5, 8, 9}, 0x00FF00);
  host->EndDirect({5, 5, 8, 9});
  const backend::Pixels shown = Shown(*host);
  EXPECT_EQ(shown.At(5, 5), 0x00FF00u);
  EXPECT_EQ(shown.At(7, 8), 0x00FF00u);
  EXPECT_EQ(shown.At(8, 8), 0x000000u);
}

TEST_F(Win32HostTest, CaptionCursorAndEnabledReachTheWindow) {
  const auto host = Make();
  host->SetCaption(" Effacement du pilote ORVEX-PCI é");
  wchar_t title[64];
  GetWindowTextW(host->Window(), title, 64);
  EXPECT_EQ(std::wstring(title), L" Effacement du pilote ORVEX-PCI \u00E9");
  host->SetCursor(backend::Cursor::Hand);
  SendMessageW(host->Window(), WM_SETCURSOR, reinterpret_cast<WPARAM>(host->Window()),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
  host->SetEnabled(false);
  EXPECT_FALSE(IsWindowEnabled(host->Window()));
  host->SetEnabled(true);
  EXPECT_TRUE(IsWindowEnabled(host->Window()));
}

TEST_F(Win32HostTest, TheIconShowsItsPixelsAndLetsTheRestThrough) {
  const auto host = Make();
  backend::Pixels icon(16, 16, 0xFFFF0000u);
  icon.At(0, 0) = 0x00000000u;
  host->SetIcon(icon);
  const auto shown = reinterpret_cast<HICON>(SendMessageW(host->Window(), WM_GETICON, ICON_BIG, 0));
  ASSERT_NE(shown, nullptr);
  backend::win32::Dib onWhite(16, 16);
  PatBlt(onWhite.Dc(), 0, 0, 16, 16, WHITENESS);
  DrawIconEx(onWhite.Dc(), 0, 0, shown, 16, 16, 0, nullptr, DI_NORMAL);
  EXPECT_EQ(onWhite.Row(0)[0] & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(onWhite.Row(8)[8] & 0xFFFFFF, 0xFF0000u);
}

// Owned by the window the form names, whichever window happens to be active.
TEST_F(Win32HostTest, AModalWindowIsOwnedByTheWindowItWasOpenedFrom) {
  const auto main = Make();
  main->Show(false);
  const auto other = Make();
  other->Show(false);
  SetActiveWindow(other->Window());
  backend::WindowStyle modal;
  modal.modal = true;
  modal.owner = main.get();
  const auto dialog = Make(modal);
  EXPECT_EQ(GetWindow(dialog->Window(), GW_OWNER), main->Window());
  EXPECT_EQ(GetWindow(main->Window(), GW_OWNER), nullptr);
}

// As when Wine's desktop goes away while a program starts: the library's exception, with the
// system's reason.
TEST_F(Win32HostTest, ARefusedWindowIsTheLibrarysExceptionAndTheNextOneIsMade) {
  backend::RefuseNextWindows(1);
  const std::string message = MessageOf([&] { Make(); });
  const std::string start = "Impossible de créer une fenêtre : ";
  EXPECT_EQ(message.substr(0, start.size()), start) << message;
  EXPECT_GT(message.size(), start.size()) << "no reason given";
  EXPECT_NE(Make()->Window(), nullptr);
}

TEST_F(Win32HostTest, TheLoopHandlesWhatWasPostedAndAHandlerMayDestroyTheWindow) {
  auto host = Make();
  recorder_.onButton = [&] { host.reset(); };  // a click that closes its form
  PostMessageW(host->Window(), WM_KEYDOWN, 'A', 0);
  PostMessageW(host->Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
  backend_.WaitMessage();
  backend_.ProcessMessages();
  EXPECT_EQ(host, nullptr);
  EXPECT_EQ(recorder_.events, (std::vector<Event>{{"keydown", 'A'}, {"down", 0, 1, 1}}));
}

// A window moved to a screen of another density, as Windows tells it: WM_DPICHANGED with the
// outer bounds it suggests, here those that keep the client's logical size of 309 x 204.
struct DensityCase {
  const char* name;
  UINT dpi;
  double scale;
};

class Win32ScaledHost : public Win32HostTest, public testing::WithParamInterface<DensityCase> {
 protected:
  int Device(int logical) const { return backend::ToDevice(logical, GetParam().scale); }
  std::unique_ptr<Win32Host> MakeScaled() {
    auto host = Make({false, true, false, false, false});
    host->SetClientBounds({100, 80, 409, 284});
    RECT outer, client;
    GetWindowRect(host->Window(), &outer);
    GetClientRect(host->Window(), &client);
    const LONG frameWidth = outer.right - outer.left - client.right;
    const LONG frameHeight = outer.bottom - outer.top - client.bottom;
    RECT suggested{outer.left, outer.top, outer.left + frameWidth + Device(309),
                   outer.top + frameHeight + Device(204)};
    const UINT dpi = GetParam().dpi;
    SendMessageW(host->Window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    return host;
  }
  backend::Size DeviceClientSize(const Win32Host& host) const {
    RECT client;
    GetClientRect(host.Window(), &client);
    return {client.right, client.bottom};
  }
};

TEST_P(Win32ScaledHost, TheFormKeepsItsLogicalSizeAndEveryDevicePixelIsPainted) {
  const auto host = MakeScaled();
  EXPECT_EQ(DeviceClientSize(*host), (backend::Size{Device(309), Device(204)}));
  EXPECT_EQ(host->ClientSize(), (backend::Size{309, 204}));
  recorder_.paintColor = 0x00FF00;
  host->Show(false);
  EXPECT_EQ(recorder_.painted, std::vector<Rect>{(Rect{0, 0, 309, 204})});
  EXPECT_TRUE(recorder_.events.empty()) << "a density change that keeps the logical size is news";
  const backend::Pixels shown = Shown(*host);
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x) ASSERT_EQ(shown.At(x, y), 0x00FF00u) << x << "," << y;
}

TEST_P(Win32ScaledHost, TheClientAreaGoesToTheDevicePixelsOfTheFormsBounds) {
  const auto host = MakeScaled();
  host->SetClientBounds({41, 31, 141, 92});
  POINT origin{0, 0};
  ClientToScreen(host->Window(), &origin);
  EXPECT_EQ(origin.x, Device(41));
  EXPECT_EQ(origin.y, Device(31));
  EXPECT_EQ(DeviceClientSize(*host),
            (backend::Size{Device(141) - Device(41), Device(92) - Device(31)}));
  EXPECT_EQ(host->ClientSize(), (backend::Size{100, 61}));
  EXPECT_TRUE(recorder_.events.empty());
}

// The last device pixel of logical pixel 6 and the first of 7; a pixel left of the window.
TEST_P(Win32ScaledHost, TheMouseArrivesOnTheLogicalPixelUnderIt) {
  const auto host = MakeScaled();
  const HWND window = host->Window();
  SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(Device(7) - 1, Device(7)));
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(Device(7), Device(7) - 1));
  SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(-1, Device(200)));
  EXPECT_EQ(recorder_.events,
            (std::vector<Event>{{"move", 6, 7}, {"down", 0, 7, 6}, {"up", 0, -1, 200}}));
}

TEST_P(Win32ScaledHost, AnUpdateShowsTheDevicePixelsOfWhatWasInvalidated) {
  const auto host = MakeScaled();
  EXPECT_EQ(RepaintedRed(*host, {10, 5, 20, 15}), std::vector<Rect>{(Rect{10, 5, 20, 15})});
  ExpectShownRedOnlyIn(*host, {Device(10), Device(5), Device(20), Device(15)});
}

TEST_P(Win32ScaledHost, ASizeTheUserMakesIsNewsInLogicalPixelsCoveringTheClientArea) {
  const auto host = MakeScaled();
  RECT outer;
  GetWindowRect(host->Window(), &outer);
  SetWindowPos(host->Window(), nullptr, 0, 0, outer.right - outer.left + 101,
               outer.bottom - outer.top + 53, SWP_NOMOVE | SWP_NOZORDER);
  const backend::Size device = DeviceClientSize(*host);
  const backend::Size logical = backend::ToLogicalCovering(device, GetParam().scale);
  EXPECT_EQ(recorder_.events, (std::vector<Event>{{"resized", logical.cx, logical.cy}}));
  EXPECT_GE(Device(logical.cx), device.cx);
  EXPECT_LT(Device(logical.cx - 1), device.cx);
}

INSTANTIATE_TEST_SUITE_P(Densities, Win32ScaledHost,
                         testing::Values(DensityCase{"OneAndAQuarter", 120, 1.25},
                                         DensityCase{"OneAndAHalf", 144, 1.5},
                                         DensityCase{"Two", 192, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
