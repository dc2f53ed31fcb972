// The system's registry: each call opens the key it needs and closes it again. Only
// ERROR_FILE_NOT_FOUND means that a key or value is not there; every other failure is one.

#include "vcl/platform/RegistryStore.h"
#include "vcl/platform/win32/WinApi.h"
#include "vcl/platform/win32/WinText.h"

namespace backend {
namespace {

HKEY RootHandle(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::LocalMachine:
      return HKEY_LOCAL_MACHINE;
    case RegistryRoot::CurrentUser:
      return HKEY_CURRENT_USER;
    case RegistryRoot::ClassesRoot:
      return HKEY_CLASSES_ROOT;
    case RegistryRoot::Users:
      return HKEY_USERS;
  }
  return HKEY_CURRENT_USER;
}

RegistryResult Result(LSTATUS status) {
  switch (status) {
    case ERROR_SUCCESS:
      return {};
    case ERROR_FILE_NOT_FOUND:
      return {RegistryStatus::NotFound, {}};
    case ERROR_ACCESS_DENIED:
      return {RegistryStatus::AccessDenied, win32::ErrorText(ERROR_ACCESS_DENIED)};
    default:
      return {RegistryStatus::Failed, win32::ErrorText(static_cast<DWORD>(status))};
  }
}

// A 32-bit program on 64-bit Windows would otherwise see a copy of parts of the registry kept
// for 32-bit programs, not the keys the system and its drivers use; elsewhere the flag does
// nothing.
constexpr REGSAM kView = KEY_WOW64_64KEY;
// Enough to open a key and list it.
constexpr REGSAM kRead = KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS;

// An open key, closed when it goes. Create makes it, and the keys above it, when missing.
class Key {
 public:
  enum Mode { Open, Create };
  Key(RegistryRoot root, const std::string& path, REGSAM access, Mode mode = Open)
      : status_(mode == Open ? RegOpenKeyExW(RootHandle(root), win32::Wide(path).c_str(), 0,
                                             access | kView, &key_)
                             : RegCreateKeyExW(RootHandle(root), win32::Wide(path).c_str(), 0,
                                               nullptr, REG_OPTION_NON_VOLATILE, access | kView,
                                               nullptr, &key_, nullptr)) {}
  ~Key() {
    if (status_ == ERROR_SUCCESS) RegCloseKey(key_);
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;

  LSTATUS Status() const { return status_; }
  HKEY Handle() const { return key_; }

 private:
  HKEY key_ = nullptr;
  LSTATUS status_;
};

class SystemStore final : public RegistryStore {
 public:
  RegistryResult OpenKey(RegistryRoot root, const std::string& path) override {
    return Result(Key(root, path, kRead).Status());
  }

  RegistryResult SubkeyNames(RegistryRoot root, const std::string& path,
                             std::vector<std::string>& names) override {
    names.clear();
    const Key key(root, path, kRead);
    if (key.Status() != ERROR_SUCCESS) return Result(key.Status());
    DWORD longest = 0;
    LSTATUS status = RegQueryInfoKeyW(key.Handle(), nullptr, nullptr, nullptr, nullptr, &longest,
                                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    std::wstring name(longest + 1, L'\0');
    for (DWORD index = 0; status == ERROR_SUCCESS;) {
      DWORD length = static_cast<DWORD>(name.size());
      status = RegEnumKeyExW(key.Handle(), index, name.data(), &length, nullptr, nullptr, nullptr,
                             nullptr);
      if (status == ERROR_MORE_DATA) {  // a longer name came meanwhile: read it again
        name.resize(name.size() * 2);
        status = ERROR_SUCCESS;
      } else if (status == ERROR_SUCCESS) {
        names.push_back(win32::Utf8(std::wstring_view(name.data(), length)));
        ++index;
      }
    }
    if (status == ERROR_NO_MORE_ITEMS) return {};
    names.clear();
    return Result(status);
  }

  RegistryResult DeleteKey(RegistryRoot root, const std::string& path) override {
    // The root itself is never deleted.
    if (path.empty()) return Result(ERROR_ACCESS_DENIED);
    return Result(RegDeleteKeyExW(RootHandle(root), win32::Wide(path).c_str(), kView, 0));
  }

  bool ValueExists(RegistryRoot root, const std::string& path, const std::string& name) override {
    const Key key(root, path, KEY_QUERY_VALUE);
    return key.Status() == ERROR_SUCCESS &&
           RegQueryValueExW(key.Handle(), win32::Wide(name).c_str(), nullptr, nullptr, nullptr,
                            nullptr) == ERROR_SUCCESS;
  }

  RegistryResult DeleteValue(RegistryRoot root, const std::string& path,
                             const std::string& name) override {
    const Key key(root, path, KEY_SET_VALUE);
    if (key.Status() != ERROR_SUCCESS) return Result(key.Status());
    return Result(RegDeleteValueW(key.Handle(), win32::Wide(name).c_str()));
  }

  RegistryResult CreateKey(RegistryRoot root, const std::string& path) override {
    return Result(Key(root, path, KEY_QUERY_VALUE, Key::Create).Status());
  }

  RegistryResult SetString(RegistryRoot root, const std::string& path, const std::string& name,
                           const std::string& value) override {
    const Key key(root, path, KEY_SET_VALUE, Key::Create);
    if (key.Status() != ERROR_SUCCESS) return Result(key.Status());
    const std::wstring data = win32::Wide(value);
    return Result(RegSetValueExW(key.Handle(), win32::Wide(name).c_str(), 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(data.c_str()),
                                 static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t))));
  }
};

}  // namespace

RegistryStore& SystemRegistry() {
  static SystemStore registry;
  return registry;
}

}  // namespace backend
