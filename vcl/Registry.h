#pragma once
// TRegistry: keys and values of the system registry, the VCL way. A key path that starts with
// "\" is taken from the root key; any other from the key currently open.
#include <string>

#include "vcl/Strings.h"
#include "vcl/platform/RegistryStore.h"

using RegistryRoot = backend::RegistryRoot;

class TRegistry {
 public:
  // Works on the process-wide store: the platform's registry unless SetStore chose another.
  TRegistry();
  explicit TRegistry(backend::RegistryStore& store) : store_(store) {}

  // The store later TRegistry objects use (tests give an in-memory one); nullptr restores the
  // platform's registry.
  static void SetStore(backend::RegistryStore* store);

  RegistryRoot RootKey() const { return root_; }
  // Closes the key that was open.
  void SetRootKey(RegistryRoot root);

  // Opens key (creating it when canCreate); false when it is not there or cannot be made, and the
  // key open before stays open.
  bool OpenKey(const std::string& key, bool canCreate);
  void CloseKey();
  // The open key's path from the root, without a leading "\"; empty when none is open.
  const std::string& CurrentPath() const { return current_; }

  // The open key's subkeys, replacing list's contents.
  void GetKeyNames(TStrings& list);
  bool KeyExists(const std::string& key);

  // Deletes key with everything below it. False when it is not there; throws
  // ERegistryException when the registry refuses or fails to delete it or a key below it.
  bool DeleteKey(const std::string& key);
  // The same for a value of the open key.
  bool DeleteValue(const std::string& name);
  bool ValueExists(const std::string& name);

 private:
  std::string FullPath(const std::string& key) const;
  bool DeleteTree(const std::string& path);

  backend::RegistryStore& store_;
  RegistryRoot root_ = RegistryRoot::CurrentUser;
  bool open_ = false;
  std::string current_;
};
