#pragma once
// TRegistry: keys and values of the system registry, the VCL way. A key path that starts with
// "\" is taken from the root key; any other from the key currently open.
#include <string>
#include <vector>

#include "vcl/Strings.h"
#include "vcl/base/Exception.h"
#include "vcl/platform/RegistryStore.h"

using RegistryRoot = backend::RegistryRoot;

// A key that DeleteKey could not delete, and why.
struct TRegistryLeftover {
  enum class TCause { Refused, SubkeysUnreadable, SubkeysRemain };
  std::string key;  // its full name, from the root key
  TCause cause;
  std::string reason;  // the registry's, where it refused
  // The line a user is shown.
  std::string Text() const;
};

// What DeleteKey throws when keys remain: each of them, deepest first. Its message is their lines.
class ERegistryLeftovers : public ERegistryException {
 public:
  explicit ERegistryLeftovers(std::vector<TRegistryLeftover> leftovers);
  const std::vector<TRegistryLeftover>& Leftovers() const { return leftovers_; }

 private:
  std::vector<TRegistryLeftover> leftovers_;
};

class TRegistry {
 public:
  // Works on the process-wide store: the platform's registry unless SetStore chose another.
  TRegistry();
  explicit TRegistry(backend::RegistryStore& store) : store_(store) {}
  ~TRegistry() { CloseKey(); }

  // The store later TRegistry objects use (tests give an in-memory one); nullptr restores the
  // platform's registry.
  static void SetStore(backend::RegistryStore* store);

  RegistryRoot RootKey() const { return root_; }
  // Closes the key that was open.
  void SetRootKey(RegistryRoot root);

  // Opens key (creating it when canCreate); false when it is not there or cannot be made, and the
  // key open before stays open. Throws ERegistryException when it is there but cannot be opened.
  bool OpenKey(const std::string& key, bool canCreate);
  void CloseKey();
  // The open key's path from the root, without a leading "\"; empty when none is open.
  const std::string& CurrentPath() const { return current_; }

  // The open key's subkeys, replacing list's contents; throws ERegistryException when the
  // registry refuses to list them.
  void GetKeyNames(TStrings& list);
  // True also for a key that is there but cannot be opened.
  bool KeyExists(const std::string& key);

  // Deletes key with everything below it, depth first, each level from its last subkey to its
  // first. False when it is not there. A refusal does not stop the walk: every other key is still
  // tried, and then ERegistryLeftovers lists each key that remains with its reason.
  bool DeleteKey(const std::string& key);
  // The same for a value of the open key.
  bool DeleteValue(const std::string& name);
  bool ValueExists(const std::string& name);

 private:
  std::string FullPath(const std::string& key) const;
  std::string KeyName(const std::string& path) const;
  bool DeleteTree(const std::string& path, std::vector<TRegistryLeftover>& remaining);

  backend::RegistryStore& store_;
  RegistryRoot root_ = RegistryRoot::CurrentUser;
  bool open_ = false;
  std::string current_;
};
