/*
 * Reports no Windows family, whatever system the program runs on.
 */
#include "vcl/platform/SystemVersion.h"

namespace backend {

WindowsFamily RunningWindowsFamily() {
  return WindowsFamily::None;
}

}  // namespace backend
