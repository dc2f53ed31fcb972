#pragma once
// The registry as the platform keeps it: keys under a few roots, named by full paths relative to
// the root ("SOFTWARE\Maker\Product", no leading "\"; "" is the root itself). Names compare
// without regard to case. Every call stands alone, as the registry API's open-act-close does, and
// tells a key or value that is not there (NotFound) from one the system refuses or fails on.
#include <string>
#include <vector>

namespace backend {

enum class RegistryRoot { LocalMachine, CurrentUser, ClassesRoot, Users };

enum class RegistryStatus { Ok, NotFound, AccessDenied, Failed };

struct RegistryResult {
  RegistryStatus status = RegistryStatus::Ok;
  std::string message;  // the system's reason, in French, when it refused or failed
  bool Ok() const { return status == RegistryStatus::Ok; }
};

class RegistryStore {
 public:
  virtual ~RegistryStore() = default;
  // Opens the key to read it, and closes it again.
  virtual RegistryResult OpenKey(RegistryRoot root, const std::string& path) = 0;
  // The subkeys' names in the store's enumeration order, replacing names' contents; on a failure
  // names is left empty.
  virtual RegistryResult SubkeyNames(RegistryRoot root, const std::string& path,
                                     std::vector<std::string>& names) = 0;
  // Deletes a key that has no subkeys (one that has some is refused).
  virtual RegistryResult DeleteKey(RegistryRoot root, const std::string& path) = 0;
  virtual bool ValueExists(RegistryRoot root, const std::string& path, const std::string& name) = 0;
  virtual RegistryResult DeleteValue(RegistryRoot root, const std::string& path,
                                     const std::string& name) = 0;
  // Opens the key, creating it and the keys above it when missing.
  virtual RegistryResult CreateKey(RegistryRoot root, const std::string& path) = 0;
  // Sets a string value, creating the key when missing.
  virtual RegistryResult SetString(RegistryRoot root, const std::string& path,
                                   const std::string& name, const std::string& value) = 0;
};

// The platform's own registry (on Linux, an empty one where nothing is found).
RegistryStore& SystemRegistry();

}  // namespace backend
