#pragma once
// TMemoryRegistry: a registry held in memory, for tests. It behaves as the Windows registry does
// where the programs can tell: names compare without regard to case, subkeys enumerate in
// alphabetical order without regard to case, and a key with subkeys cannot be deleted. It can be
// told to refuse a deletion, and it records the keys deleted, in order.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "vcl/platform/RegistryStore.h"

class TMemoryRegistry : public backend::RegistryStore {
 public:
  using Root = backend::RegistryRoot;
  using Result = backend::RegistryResult;

  TMemoryRegistry();
  ~TMemoryRegistry() override;

  bool KeyExists(Root root, const std::string& path) override;
  std::vector<std::string> SubkeyNames(Root root, const std::string& path) override;
  Result DeleteKey(Root root, const std::string& path) override;
  bool ValueExists(Root root, const std::string& path, const std::string& name) override;
  Result DeleteValue(Root root, const std::string& path, const std::string& name) override;
  Result CreateKey(Root root, const std::string& path) override;
  Result SetString(Root root, const std::string& path, const std::string& name,
                   const std::string& value) override;

  // From now on, deleting this key (or this value of it) is refused with "access denied".
  void RefuseDeletion(Root root, const std::string& path);
  void RefuseDeletion(Root root, const std::string& path, const std::string& valueName);

  // The paths of the keys deleted so far, in order, with the names' stored case.
  const std::vector<std::string>& DeletedKeys() const { return deleted_; }

 private:
  struct Key;
  Key* Find(Root root, const std::vector<std::string>& names);
  Key* Find(Root root, const std::string& path);
  static std::string KeyId(Root root, const std::string& path);
  static std::string ValueId(Root root, const std::string& path, const std::string& name);

  std::map<Root, std::unique_ptr<Key>> roots_;
  std::set<std::string> refused_;
  std::vector<std::string> deleted_;
};
