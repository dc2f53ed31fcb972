#pragma once
// TMemoryRegistry: a registry held in memory, for tests. It behaves as the Windows registry does
// where the programs can tell: names compare without regard to case, subkeys enumerate in
// alphabetical order without regard to case, and a key with subkeys cannot be deleted. It can be
// told to refuse, key by key, what a key's access rights can refuse, and it records the keys
// deleted, in order.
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

  Result OpenKey(Root root, const std::string& path) override;
  Result SubkeyNames(Root root, const std::string& path, std::vector<std::string>& names) override;
  Result DeleteKey(Root root, const std::string& path) override;
  bool ValueExists(Root root, const std::string& path, const std::string& name) override;
  Result DeleteValue(Root root, const std::string& path, const std::string& name) override;
  Result CreateKey(Root root, const std::string& path) override;
  Result SetString(Root root, const std::string& path, const std::string& name,
                   const std::string& value) override;

  // What a key refuses from now on, with "accès refusé": a key that cannot be opened cannot be
  // listed, deleted or have its values deleted either.
  enum Refusal { RefuseOpening, RefuseListing, RefuseDeletion };
  void Refuse(Root root, const std::string& path, Refusal refusal);
  // From now on, deleting this value of the key is refused.
  void RefuseValueDeletion(Root root, const std::string& path, const std::string& valueName);

  // Whether the key is there, whatever it refuses.
  bool Contains(Root root, const std::string& path) { return Find(root, path) != nullptr; }

  // The paths of the keys deleted so far, in order, with the names' stored case.
  const std::vector<std::string>& DeletedKeys() const { return deleted_; }

 private:
  struct Key;
  Key* Find(Root root, const std::vector<std::string>& names);
  Key* Find(Root root, const std::string& path);
  static std::string KeyId(Root root, const std::string& path);
  static std::string ValueId(Root root, const std::string& path, const std::string& name);
  bool Refuses(Root root, const std::string& path, Refusal refusal) const;

  std::map<Root, std::unique_ptr<Key>> roots_;
  std::set<std::pair<std::string, Refusal>> refusals_;
  std::set<std::string> refusedValues_;
  std::vector<std::string> deleted_;
};
