// For the X error test: starts the native backend on $DISPLAY as a program of ours does, then
// makes the X server answer one error about a window already destroyed, from a connection of its
// own: "send" (an event sent to it, as SDL's wakeup is) or "map" (any other request). Ends with
// 0 when the program lived through it.
#include <X11/Xlib.h>

#include <cstring>

#include "vcl/platform/Backend.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const auto native = backend::CreateNativeBackend();
  native->WorkArea();  // starts the display
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 3;
  const Window gone =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
  XDestroyWindow(display, gone);
  if (std::strcmp(argv[1], "send") == 0) {
    XEvent wake{};
    wake.xclient.type = ClientMessage;
    wake.xclient.window = gone;
    wake.xclient.message_type = XInternAtom(display, "_PROBE_WAKEUP", False);
    wake.xclient.format = 8;
    XSendEvent(display, gone, False, NoEventMask, &wake);
  } else {
    XMapWindow(display, gone);
  }
  XSync(display, False);  // the error's handler runs here
  XCloseDisplay(display);
  return 0;
}
