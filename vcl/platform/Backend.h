#pragma once
// The one narrow interface between the component library and a platform: windows and events
// (drawing lives in Drawing.h). Every source of input (a real window, a test) enters through
// WindowEvents.
#include <memory>
#include <string>
#include <vector>

#include "vcl/base/Exception.h"
#include "vcl/base/Geometry.h"
#include "vcl/base/Pixels.h"
#include "vcl/platform/Painter.h"

namespace backend {

enum class Cursor { Arrow, Hand, IBeam, Wait };

enum ShiftFlags : unsigned {
  kShift = 1,
  kAlt = 2,
  kCtrl = 4,
  kLeft = 8,
  kRight = 16,
  kMiddle = 32,
};

enum class MouseButton { Left, Right, Middle };

// Windows virtual-key codes are the common language of key events.
enum KeyCode : int {
  kVkBack = 8,
  kVkTab = 9,
  kVkReturn = 13,
  kVkEscape = 27,
  kVkSpace = 32,
  kVkLeft = 37,
  kVkUp = 38,
  kVkRight = 39,
  kVkDown = 40,
  kVkF4 = 115,
};

class WindowHost;

// A classic window frame's caption bar, in logical pixels: forms lay their frames out with it, and
// a backend without a system's frames (offscreen) takes it from a maximised window's height.
constexpr int kCaptionHeight = 19;

struct WindowStyle {
  bool sizeable = true;
  bool systemMenu = true, minimizeBox = true, maximizeBox = true;
  bool modal = false;
  // The window a modal one stays above, made by the same backend; none for a main window.
  WindowHost* owner = nullptr;
};

// What a window tells its form. Coordinates are client coordinates.
class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  virtual void HostPaint(Painter& painter, const Rect& dirty) = 0;
  virtual void HostMouseMove(int x, int y, unsigned shift) = 0;
  virtual void HostMouseButton(MouseButton button, bool down, int x, int y, unsigned shift) = 0;
  virtual void HostMouseLeave() = 0;
  virtual void HostKey(int key, bool down, unsigned shift) = 0;
  virtual void HostResized(int clientWidth, int clientHeight) = 0;
  virtual void HostCloseRequested() = 0;
};

class WindowHost {
 public:
  virtual ~WindowHost() = default;
  virtual void SetCaption(const std::string& caption) { (void)caption; }
  virtual void SetCursor(Cursor cursor) { (void)cursor; }
  virtual void SetIcon(const Pixels& icon) { (void)icon; }
  // Places the client area on the screen; the frame, if any, goes around it.
  virtual void SetClientBounds(const Rect& screenRect) = 0;
  virtual Size ClientSize() const = 0;
  // Where the window goes when the user restores it after it was shown maximised: its outer
  // bounds, frame included, as a form's bounds are; the client is what the system's frame leaves
  // of them (all of them where nothing draws a frame).
  virtual void SetRestoreBounds(const Rect& screenRect) { (void)screenRect; }
  // Shows the window with its whole client area to be painted; a host may paint it before the
  // window appears.
  virtual void Show(bool maximized) = 0;
  virtual void Hide() = 0;
  // Input to this window is ignored while it is disabled (another window is modal).
  virtual void SetEnabled(bool enabled) { (void)enabled; }
  virtual void Invalidate(const Rect& r) = 0;
  // Paints what was invalidated, now, and shows it.
  virtual void Update() = 0;
  // Drawing outside a paint cycle: BeginDirect gives a painter on the window's surface, EndDirect
  // shows the area that was touched.
  virtual Painter& BeginDirect() = 0;
  virtual void EndDirect(const Rect& touched) = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Throws Exception when the system refuses the window.
  virtual std::unique_ptr<WindowHost> CreateHost(WindowEvents& events,
                                                 const WindowStyle& style) = 0;
  // The screen area not taken by task bars: where a maximised window goes.
  virtual Rect WorkArea() = 0;
  // The client size a maximised window of this style gets.
  virtual Size MaximizedClientSize(const WindowStyle& style) = 0;
  // Handles what is pending, without waiting.
  virtual void ProcessMessages() = 0;
  // Waits for at least one event and handles it.
  virtual void WaitMessage() = 0;
};

// The backend in use; the program's entry or a test chooses it before creating forms.
Backend& CurrentBackend();
void SetCurrentBackend(std::unique_ptr<Backend> backend);
// The real one for this platform (SDL on Linux, Win32 on Windows).
std::unique_ptr<Backend> CreateNativeBackend();

// A test seam: the next count windows asked of any backend are refused, each failing where the
// system's refusal would.
void RefuseNextWindows(int count);
// Where a backend makes its window: true when this one is to be refused.
bool RefuseThisWindow();
// What a backend throws when the system refused a window, for the reason the system gave.
Exception WindowNotCreated(const std::string& reason);

}  // namespace backend
