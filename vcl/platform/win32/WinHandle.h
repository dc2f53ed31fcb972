#pragma once
// A kernel handle closed when it goes.

#include <memory>

#include "vcl/platform/win32/WinApi.h"

namespace backend::win32 {

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

}  // namespace backend::win32
