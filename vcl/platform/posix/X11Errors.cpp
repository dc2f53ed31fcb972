#include "vcl/platform/posix/X11Errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace backend::posix {
namespace {

// Never null once set: Xlib hands back its own default handler when none was installed.
XErrorHandler previousHandler = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
  // A sent event's only target that can vanish under us is SDL's wakeup window: nothing is lost
  // with it, the loop it was to wake is already awake.
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previousHandler(display, error);
}

}  // namespace

void LetWakeupsToVanishedWindowsGo() {
  if (previousHandler) return;
  previousHandler = XSetErrorHandler(OnXError);
}

}  // namespace backend::posix
