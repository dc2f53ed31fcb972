#include "vcl/Registry.h"

#include "vcl/Exception.h"

using backend::RegistryResult;
using backend::RegistryStatus;

namespace {

backend::RegistryStore* chosenStore = nullptr;

const char* RootName(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::LocalMachine:
      return "HKEY_LOCAL_MACHINE";
    case RegistryRoot::CurrentUser:
      return "HKEY_CURRENT_USER";
    case RegistryRoot::ClassesRoot:
      return "HKEY_CLASSES_ROOT";
    case RegistryRoot::Users:
      return "HKEY_USERS";
  }
  return "";
}

std::string Join(const std::string& path, const std::string& name) {
  if (path.empty()) return name;
  return name.empty() ? path : path + "\\" + name;
}

[[noreturn]] void Fail(const std::string& what, const RegistryResult& result) {
  std::string reason = result.message;
  if (reason.empty())
    reason = result.status == RegistryStatus::AccessDenied ? "accès refusé" : "erreur inconnue";
  throw ERegistryException(what + " : " + reason);
}

}  // namespace

TRegistry::TRegistry() : store_(chosenStore ? *chosenStore : backend::SystemRegistry()) {}

void TRegistry::SetStore(backend::RegistryStore* store) {
  chosenStore = store;
}

void TRegistry::SetRootKey(RegistryRoot root) {
  CloseKey();
  root_ = root;
}

std::string TRegistry::FullPath(const std::string& key) const {
  const bool fromRoot = !key.empty() && key.front() == '\\';
  std::string path = Join(fromRoot ? std::string() : current_, key.substr(fromRoot ? 1 : 0));
  while (!path.empty() && path.back() == '\\') path.pop_back();
  return path;
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
  const std::string path = FullPath(key);
  const bool opened =
      canCreate ? store_.CreateKey(root_, path).Ok() : store_.KeyExists(root_, path);
  if (opened) {
    open_ = true;
    current_ = path;
  }
  return opened;
}

void TRegistry::CloseKey() {
  open_ = false;
  current_.clear();
}

void TRegistry::GetKeyNames(TStrings& list) {
  list.Assign(open_ ? store_.SubkeyNames(root_, current_) : std::vector<std::string>{});
}

bool TRegistry::KeyExists(const std::string& key) {
  return store_.KeyExists(root_, FullPath(key));
}

bool TRegistry::DeleteKey(const std::string& key) {
  const std::string path = FullPath(key);
  if (path.empty())
    Fail("Impossible de supprimer la clé racine " + std::string(RootName(root_)),
         {RegistryStatus::AccessDenied, {}});
  return DeleteTree(path);
}

// Depth first, each level from its last subkey to its first, then the key itself: the order in
// which the registry API lets a tree go.
bool TRegistry::DeleteTree(const std::string& path) {
  const std::vector<std::string> names = store_.SubkeyNames(root_, path);
  for (auto name = names.rbegin(); name != names.rend(); ++name) DeleteTree(Join(path, *name));
  const RegistryResult result = store_.DeleteKey(root_, path);
  if (result.status == RegistryStatus::NotFound) return false;
  if (!result.Ok()) Fail("Impossible de supprimer la clé " + Join(RootName(root_), path), result);
  return true;
}

bool TRegistry::DeleteValue(const std::string& name) {
  if (!open_) return false;
  const RegistryResult result = store_.DeleteValue(root_, current_, name);
  if (result.status == RegistryStatus::NotFound) return false;
  if (!result.Ok())
    Fail("Impossible de supprimer la valeur « " + name + " » de la clé " +
             Join(RootName(root_), current_),
         result);
  return true;
}

bool TRegistry::ValueExists(const std::string& name) {
  return open_ && store_.ValueExists(root_, current_, name);
}
