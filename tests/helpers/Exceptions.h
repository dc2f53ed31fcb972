#pragma once
// The message of the exception of class E that f throws, or "(no exception)": tests compare the
// texts users see.
#include <string>

#include "vcl/base/Exception.h"

template <class E = Exception, class F>
std::string MessageOf(F&& f) {
  try {
    f();
  } catch (const E& e) {
    return e.Message();
  }
  return "(no exception)";
}
