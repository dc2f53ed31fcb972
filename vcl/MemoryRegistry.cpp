/*
 * Keeps a registry as one tree of Key nodes per root and answers the store interface from it. A
 * path is split by Components and walked by Find, one upper-cased name per level. Refusals live
 * outside the tree, in sets of identifiers made by KeyId and ValueId, and the operations consult
 * them after finding the key, so a missing key is reported as NotFound rather than as denied.
 */
#include "vcl/MemoryRegistry.h"

#include <algorithm>

#include "vcl/base/Ansi.h"

using backend::RegistryStatus;

// Subkeys and values are indexed by their upper-case names: that makes look-ups ignore case and
// enumeration alphabetical without regard to case.
struct TMemoryRegistry::Key {
  std::string path;  // from the root, in the stored case
  std::map<std::string, std::unique_ptr<Key>> subkeys;
  std::map<std::string, std::string> values;
};

namespace {

// Empty components are dropped, so leading, trailing and doubled backslashes do not matter:
// "\A\\B\" gives A and B. An empty path gives no names, which makes Find return the root key
// itself.
std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> names;
  std::size_t pos = 0;
  while (pos <= path.size()) {
    const std::size_t end = std::min(path.find('\\', pos), path.size());
    if (end > pos) names.push_back(path.substr(pos, end - pos));
    pos = end + 1;
  }
  return names;
}

// What the system answers for a key whose access rights do not allow the operation.
backend::RegistryResult Denied() {
  return {RegistryStatus::AccessDenied, "accès refusé"};
}

}  // namespace

TMemoryRegistry::TMemoryRegistry() {
  for (Root root : {Root::LocalMachine, Root::CurrentUser, Root::ClassesRoot, Root::Users})
    roots_[root] = std::make_unique<Key>();
}

// Defined here because Key is incomplete in the header, and destroying the unique_ptr members
// needs the whole type.
TMemoryRegistry::~TMemoryRegistry() = default;

// Returns nullptr as soon as one level is missing. The pointer belongs to the tree and dangles
// once that key is deleted.
TMemoryRegistry::Key* TMemoryRegistry::Find(Root root, const std::vector<std::string>& names) {
  Key* key = roots_.at(root).get();
  for (const std::string& name : names) {
    const auto sub = key->subkeys.find(AnsiUpperCase(name));
    if (sub == key->subkeys.end()) return nullptr;
    key = sub->second.get();
  }
  return key;
}

TMemoryRegistry::Key* TMemoryRegistry::Find(Root root, const std::string& path) {
  return Find(root, Components(path));
}

// Built from the same components as a look-up, so spellings that differ in case or in extra
// backslashes share one identifier. The root's number comes first to keep equal paths under
// different roots apart.
std::string TMemoryRegistry::KeyId(Root root, const std::string& path) {
  std::string id = std::to_string(static_cast<int>(root));
  for (const std::string& name : Components(path)) id += "\\" + AnsiUpperCase(name);
  return id;
}

std::string TMemoryRegistry::ValueId(Root root, const std::string& path, const std::string& name) {
  return KeyId(root, path) + "=" + AnsiUpperCase(name);
}

// A refusal to open counts for every operation asked about, so it need not be recorded again for
// listing or deletion.
bool TMemoryRegistry::Refuses(Root root, const std::string& path, Refusal refusal) const {
  const std::string id = KeyId(root, path);
  return refusals_.count({id, RefuseOpening}) || refusals_.count({id, refusal});
}

TMemoryRegistry::Result TMemoryRegistry::OpenKey(Root root, const std::string& path) {
  if (!Find(root, path)) return {RegistryStatus::NotFound, {}};
  if (Refuses(root, path, RefuseOpening)) return Denied();
  return {};
}

TMemoryRegistry::Result TMemoryRegistry::SubkeyNames(Root root, const std::string& path,
                                                     std::vector<std::string>& names) {
  names.clear();
  const Key* key = Find(root, path);
  if (!key) return {RegistryStatus::NotFound, {}};
  if (Refuses(root, path, RefuseListing)) return Denied();
  // The map's order is that of the upper-case names, but the caller gets the stored case, cut from
  // the path. For a top-level key rfind finds no backslash and returns npos; adding 1 wraps to 0,
  // which takes the whole path.
  for (const auto& [upper, sub] : key->subkeys)
    names.push_back(sub->path.substr(sub->path.rfind('\\') + 1));
  return {};
}

TMemoryRegistry::Result TMemoryRegistry::DeleteKey(Root root, const std::string& path) {
  std::vector<std::string> names = Components(path);
  // An empty path means the root key, which has no parent to be erased from.
  if (names.empty()) return Denied();
  const std::string name = AnsiUpperCase(names.back());
  names.pop_back();
  Key* parent = Find(root, names);
  if (!parent || !parent->subkeys.count(name)) return {RegistryStatus::NotFound, {}};
  const auto it = parent->subkeys.find(name);
  if (!it->second->subkeys.empty() || Refuses(root, path, RefuseDeletion)) return Denied();
  // The path must be copied before the erase, which destroys the key along with its values.
  deleted_.push_back(it->second->path);
  parent->subkeys.erase(it);
  return {};
}

bool TMemoryRegistry::ValueExists(Root root, const std::string& path, const std::string& name) {
  const Key* key = Find(root, path);
  return key && key->values.count(AnsiUpperCase(name));
}

TMemoryRegistry::Result TMemoryRegistry::DeleteValue(Root root, const std::string& path,
                                                     const std::string& name) {
  Key* key = Find(root, path);
  if (!key) return {RegistryStatus::NotFound, {}};
  // Checked before the value is looked up: in a key that refuses opening, even an absent value
  // gives AccessDenied.
  if (Refuses(root, path, RefuseOpening)) return Denied();
  if (!key->values.count(AnsiUpperCase(name))) return {RegistryStatus::NotFound, {}};
  if (refusedValues_.count(ValueId(root, path, name))) return Denied();
  key->values.erase(AnsiUpperCase(name));
  return {};
}

TMemoryRegistry::Result TMemoryRegistry::CreateKey(Root root, const std::string& path) {
  Key* key = roots_.at(root).get();
  for (const std::string& name : Components(path)) {
    // Indexing adds an empty slot for a missing level, filled just below. A level that exists
    // keeps the case it was first created with; creating "SOFTWARE\New" under a stored "Software"
    // gives the path "Software\New".
    std::unique_ptr<Key>& sub = key->subkeys[AnsiUpperCase(name)];
    if (!sub) {
      sub = std::make_unique<Key>();
      sub->path = key->path.empty() ? name : key->path + "\\" + name;
    }
    key = sub.get();
  }
  return {};
}

TMemoryRegistry::Result TMemoryRegistry::SetString(Root root, const std::string& path,
                                                   const std::string& name,
                                                   const std::string& value) {
  // Creating the key first guarantees that Find does not return nullptr on the next line.
  CreateKey(root, path);
  Find(root, path)->values[AnsiUpperCase(name)] = value;
  return {};
}

void TMemoryRegistry::Refuse(Root root, const std::string& path, Refusal refusal) {
  refusals_.insert({KeyId(root, path), refusal});
}

void TMemoryRegistry::RefuseValueDeletion(Root root, const std::string& path,
                                          const std::string& valueName) {
  refusedValues_.insert(ValueId(root, path, valueName));
}
