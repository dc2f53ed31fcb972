#include "vcl/Registry.h"

#include <utility>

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

// The system's reason for a refusal.
std::string Reason(const RegistryResult& result) {
  if (!result.message.empty()) return result.message;
  return result.status == RegistryStatus::AccessDenied ? "accès refusé" : "erreur inconnue";
}

// What remains, and why.
std::string Failure(const std::string& what, const RegistryResult& result) {
  return what + " : " + Reason(result);
}

std::string Lines(const std::vector<TRegistryLeftover>& leftovers) {
  std::string text;
  for (const TRegistryLeftover& leftover : leftovers)
    text += (text.empty() ? "" : "\n") + leftover.Text();
  return text;
}

}  // namespace

std::string TRegistryLeftover::Text() const {
  const std::string what = "Impossible de supprimer la clé " + key;
  switch (cause) {
    case TCause::SubkeysUnreadable:
      return what + ", ses sous-clés ne peuvent pas être lues : " + reason;
    case TCause::SubkeysRemain:
      return what + " : des sous-clés restent";
    case TCause::Refused:
      break;
  }
  return what + " : " + reason;
}

ERegistryLeftovers::ERegistryLeftovers(std::vector<TRegistryLeftover> leftovers)
    : ERegistryException(Lines(leftovers)), leftovers_(std::move(leftovers)) {}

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

std::string TRegistry::KeyName(const std::string& path) const {
  return Join(RootName(root_), path);
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
  const std::string path = FullPath(key);
  const RegistryResult result =
      canCreate ? store_.CreateKey(root_, path) : store_.OpenKey(root_, path);
  if (!canCreate && !result.Ok() && result.status != RegistryStatus::NotFound)
    throw ERegistryException(Failure("Impossible d'ouvrir la clé " + KeyName(path), result));
  if (result.Ok()) {
    open_ = true;
    current_ = path;
  }
  return result.Ok();
}

void TRegistry::CloseKey() {
  open_ = false;
  current_.clear();
}

void TRegistry::GetKeyNames(TStrings& list) {
  std::vector<std::string> names;
  if (open_) {
    const RegistryResult result = store_.SubkeyNames(root_, current_, names);
    if (!result.Ok() && result.status != RegistryStatus::NotFound)
      throw ERegistryException(
          Failure("Impossible de lire les sous-clés de la clé " + KeyName(current_), result));
  }
  list.Assign(names);
}

bool TRegistry::KeyExists(const std::string& key) {
  return store_.OpenKey(root_, FullPath(key)).status != RegistryStatus::NotFound;
}

bool TRegistry::DeleteKey(const std::string& key) {
  const std::string path = FullPath(key);
  if (path.empty())
    throw ERegistryException(Failure("Impossible de supprimer la clé racine " + KeyName(""),
                                     {RegistryStatus::AccessDenied, {}}));
  std::vector<TRegistryLeftover> remaining;
  const bool found = DeleteTree(path, remaining);
  if (!remaining.empty()) throw ERegistryLeftovers(std::move(remaining));
  return found;
}

// Depth first, each level from its last subkey to its first, then the key itself: the order in
// which the registry API lets a tree go. A key whose subkeys cannot all be seen or deleted is kept.
bool TRegistry::DeleteTree(const std::string& path, std::vector<TRegistryLeftover>& remaining) {
  using TCause = TRegistryLeftover::TCause;
  std::vector<std::string> names;
  const RegistryResult listed = store_.SubkeyNames(root_, path, names);
  if (listed.status == RegistryStatus::NotFound) return false;
  if (!listed.Ok()) {
    remaining.push_back({KeyName(path), TCause::SubkeysUnreadable, Reason(listed)});
    return true;
  }
  const std::size_t before = remaining.size();
  for (auto name = names.rbegin(); name != names.rend(); ++name)
    DeleteTree(Join(path, *name), remaining);
  if (remaining.size() != before) {
    remaining.push_back({KeyName(path), TCause::SubkeysRemain, {}});
    return true;
  }
  const RegistryResult result = store_.DeleteKey(root_, path);
  if (!result.Ok() && result.status != RegistryStatus::NotFound)
    remaining.push_back({KeyName(path), TCause::Refused, Reason(result)});
  return true;
}

bool TRegistry::DeleteValue(const std::string& name) {
  if (!open_) return false;
  const RegistryResult result = store_.DeleteValue(root_, current_, name);
  if (result.status == RegistryStatus::NotFound) return false;
  if (!result.Ok())
    throw ERegistryException(
        Failure("Impossible de supprimer la valeur « " + name + " » de la clé " + KeyName(current_),
                result));
  return true;
}

bool TRegistry::ValueExists(const std::string& name) {
  return open_ && store_.ValueExists(root_, current_, name);
}
