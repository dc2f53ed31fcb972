#include "vcl/platform/Backend.h"

namespace backend {

namespace {
std::unique_ptr<Backend>& Slot() {
  static std::unique_ptr<Backend> current;
  return current;
}
}  // namespace

Backend& CurrentBackend() {
  if (!Slot()) Slot() = CreateNativeBackend();
  return *Slot();
}

void SetCurrentBackend(std::unique_ptr<Backend> backend) {
  Slot() = std::move(backend);
}

}  // namespace backend
