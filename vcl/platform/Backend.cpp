#include "vcl/platform/Backend.h"

namespace backend {

namespace {
std::unique_ptr<Backend>& Slot() {
  static std::unique_ptr<Backend> current;
  return current;
}

int refusals = 0;

}  // namespace

Backend& CurrentBackend() {
  if (!Slot()) Slot() = CreateNativeBackend();
  return *Slot();
}

void SetCurrentBackend(std::unique_ptr<Backend> backend) {
  Slot() = std::move(backend);
}

void RefuseNextWindows(int count) {
  refusals = count;
}

bool RefuseThisWindow() {
  if (refusals == 0) return false;
  --refusals;
  return true;
}

Exception WindowNotCreated(const std::string& reason) {
  return Exception("Impossible de créer une fenêtre : " + reason);
}

}  // namespace backend
