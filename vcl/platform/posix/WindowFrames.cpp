/*
 * Finds how wide a frame an X11 window manager draws around a window, normal and maximised, by
 * asking about a probe window. AskWindowFrames first checks that a manager runs, then requests the
 * extents twice, marking the probe as maximised in between. If either step fails the result is
 * empty, and SdlBackend::Frames keeps that answer for the style. The probe is left marked as
 * maximised, so it should not be used as a real window afterwards.
 */
#include "vcl/platform/posix/WindowFrames.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <thread>

namespace backend::posix {
namespace {

Atom Intern(Display* display, const char* name) {
  return XInternAtom(display, name, False);
}

// A running manager that follows the desktop conventions keeps the id of a window of its own in
// this root property.
bool WindowManagerRuns(Display* display) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display),
                                        Intern(display, "_NET_SUPPORTING_WM_CHECK"), 0, 1, False,
                                        XA_WINDOW, &type, &format, &count, &after, &data);
  const bool runs = status == Success && count == 1;
  if (data) XFree(data);
  return runs;
}

std::optional<FrameExtents> ReadExtents(Display* display, Window window, Atom extents) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::optional<FrameExtents> found;
  if (XGetWindowProperty(display, window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) == Success &&
      count == 4) {
    // Xlib hands over 32-bit items as C longs, 8 bytes each on 64-bit Linux. The property's order
    // is left, right, top, bottom.
    const auto* v = reinterpret_cast<const long*>(data);
    found = FrameExtents{static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                         static_cast<int>(v[3])};
  }
  if (data) XFree(data);
  return found;
}

// The window manager computes the frame from the window's state as it stands.
std::optional<FrameExtents> RequestExtents(Display* display, Window window) {
  const Atom extents = Intern(display, "_NET_FRAME_EXTENTS");
  // With the old value gone, whatever is read below answers this request. Otherwise the second
  // request could return the normal extents as the maximised ones.
  XDeleteProperty(display, window, extents);
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = window;
  request.xclient.message_type = Intern(display, "_NET_REQUEST_FRAME_EXTENTS");
  request.xclient.format = 32;
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &request);
  XFlush(display);
  // A window manager answers at once; the limit only spares us one that never does.
  for (int i = 0; i < 50; ++i) {
    if (auto found = ReadExtents(display, window, extents)) return found;
    // Fifty tries 10 ms apart give up after about half a second.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

}  // namespace

std::optional<WindowFrames> AskWindowFrames(SDL_Window* probe) {
  SDL_SysWMinfo info;
  // SDL needs the caller's version filled in before it will fill the rest.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(probe, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  Display* display = info.info.x11.display;
  const Window window = info.info.x11.window;
  if (!WindowManagerRuns(display)) return std::nullopt;
  const auto normal = RequestExtents(display, window);
  if (!normal) return std::nullopt;
  const Atom states[] = {Intern(display, "_NET_WM_STATE_MAXIMIZED_VERT"),
                         Intern(display, "_NET_WM_STATE_MAXIMIZED_HORZ")};
  // The probe is not mapped, so its state is set by writing the property; for a mapped window the
  // manager would have to be asked. Atoms are longs, as Xlib expects for format 32.
  XChangeProperty(display, window, Intern(display, "_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(states), 2);
  const auto maximized = RequestExtents(display, window);
  if (!maximized) return std::nullopt;
  return WindowFrames{*normal, *maximized};
}

}  // namespace backend::posix
