// Linux has no registry: every key is absent and none can be made, so the programs find nothing
// to delete.
#include "vcl/platform/RegistryStore.h"

namespace backend {
namespace {

// Answers registry calls without keeping any state: lookups and deletions report NotFound, while
// creating a key or setting a string reports Failed with a French message. A caller can thus tell
// a key that is simply absent from a write that cannot succeed. The one shared instance is handed
// out by reference.
class NoRegistry final : public RegistryStore {
 public:
  RegistryResult OpenKey(RegistryRoot, const std::string&) override { return Absent(); }
  RegistryResult SubkeyNames(RegistryRoot, const std::string&,
                             std::vector<std::string>& names) override {
    // Emptied so that names left from an earlier call are not taken for subkeys.
    names.clear();
    return Absent();
  }
  RegistryResult DeleteKey(RegistryRoot, const std::string&) override { return Absent(); }
  bool ValueExists(RegistryRoot, const std::string&, const std::string&) override { return false; }
  RegistryResult DeleteValue(RegistryRoot, const std::string&, const std::string&) override {
    return Absent();
  }
  RegistryResult CreateKey(RegistryRoot, const std::string&) override { return Refused(); }
  RegistryResult SetString(RegistryRoot, const std::string&, const std::string&,
                           const std::string&) override {
    return Refused();
  }

 private:
  static RegistryResult Absent() { return {RegistryStatus::NotFound, {}}; }
  static RegistryResult Refused() {
    return {RegistryStatus::Failed, "ce système n'a pas de base de registre"};
  }
};

}  // namespace

RegistryStore& SystemRegistry() {
  static NoRegistry registry;
  return registry;
}

}  // namespace backend
