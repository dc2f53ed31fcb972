// The registry store and TRegistry on the system's registry, in keys of their own.
#include <gtest/gtest.h>

#include <string>

#include "vcl/Registry.h"
#include "vcl/base/Exception.h"
#include "vcl/platform/RegistryStore.h"
#include "vcl/platform/win32/WinApi.h"
#include "vcl/platform/win32/WinText.h"

namespace {

using backend::RegistryRoot;
using backend::RegistryStatus;
using backend::win32::Wide;

class SystemRegistry : public testing::Test {
 protected:
  // A key of this process's own under the root, so that test programs running side by side
  // never meet.
  SystemRegistry()
      : base_("Software\\VclTests\\" + std::to_string(GetCurrentProcessId()) + "-" +
              testing::UnitTest::GetInstance()->current_test_info()->name()) {}
  ~SystemRegistry() override {
    for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
      HKEY key;
      if (RegOpenKeyExW(root, Wide(base_).c_str(), 0, KEY_ALL_ACCESS | kView, &key) !=
          ERROR_SUCCESS)
        continue;
      RegDeleteTreeW(key, nullptr);
      RegCloseKey(key);
      RegDeleteKeyExW(root, Wide(base_).c_str(), kView, 0);
    }
  }
  // The view of the registry the store works in: a 32-bit test program would otherwise ask the
  // copy of HKLM\Software kept for 32-bit programs.
  static constexpr REGSAM kView = KEY_WOW64_64KEY;

  std::string Key(const std::string& relative) const { return base_ + "\\" + relative; }
  // Whether the key is there, asked of the system directly.
  static bool Present(HKEY root, const std::string& path) {
    HKEY key;
    if (RegOpenKeyExW(root, Wide(path).c_str(), 0, KEY_READ | kView, &key) != ERROR_SUCCESS)
      return false;
    RegCloseKey(key);
    return true;
  }

  // Gives the key an access list that grants nothing (its owner may still change the list) or,
  // with locked false, takes the list away so that everyone may do everything again.
  static void SetLocked(HKEY root, const std::string& path, bool locked) {
    HKEY key;
    ASSERT_EQ(RegOpenKeyExW(root, Wide(path).c_str(), 0, WRITE_DAC | kView, &key), ERROR_SUCCESS);
    ACL empty;
    ASSERT_TRUE(InitializeAcl(&empty, sizeof empty, ACL_REVISION));
    SECURITY_DESCRIPTOR descriptor;
    ASSERT_TRUE(InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION));
    ASSERT_TRUE(SetSecurityDescriptorDacl(&descriptor, TRUE, locked ? &empty : nullptr, FALSE));
    EXPECT_EQ(RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &descriptor), ERROR_SUCCESS);
    RegCloseKey(key);
  }

  backend::RegistryStore& store_ = backend::SystemRegistry();
  const std::string base_;
};

TEST_F(SystemRegistry, KeysMadeAreThereUnderTheirRoot) {
  ASSERT_TRUE(store_.CreateKey(RegistryRoot::LocalMachine, Key("A\\B")).Ok());
  EXPECT_TRUE(Present(HKEY_LOCAL_MACHINE, Key("A\\B")));
  EXPECT_FALSE(Present(HKEY_CURRENT_USER, Key("A")));
  EXPECT_TRUE(store_.OpenKey(RegistryRoot::LocalMachine, Key("a\\b")).Ok());
  EXPECT_EQ(store_.OpenKey(RegistryRoot::CurrentUser, Key("A")).status, RegistryStatus::NotFound);
  EXPECT_TRUE(store_.OpenKey(RegistryRoot::LocalMachine, "").Ok());
}

TEST_F(SystemRegistry, SubkeysComeInTheRegistrysOrder) {
  for (const char* name : {"b", "Été", "A", "c"})
    ASSERT_TRUE(store_.CreateKey(RegistryRoot::CurrentUser, Key(name)).Ok());
  std::vector<std::wstring> system;
  HKEY key;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, Wide(base_).c_str(), 0, KEY_READ, &key),
            ERROR_SUCCESS);
  wchar_t name[256];
  for (DWORD i = 0, length = 256;
       RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
       ++i, length = 256)
    system.emplace_back(name, length);
  RegCloseKey(key);
  std::vector<std::string> expected;
  for (const std::wstring& s : system) expected.push_back(backend::win32::Utf8(s));
  std::vector<std::string> names{"left over"};
  EXPECT_TRUE(store_.SubkeyNames(RegistryRoot::CurrentUser, base_, names).Ok());
  EXPECT_EQ(names, expected);
  EXPECT_EQ(expected.size(), 4u);
  EXPECT_EQ(store_.SubkeyNames(RegistryRoot::CurrentUser, Key("absent"), names).status,
            RegistryStatus::NotFound);
  EXPECT_TRUE(names.empty());
}

TEST_F(SystemRegistry, AKeyWithSubkeysIsRefusedAndAnAbsentOneNotFound) {
  ASSERT_TRUE(store_.CreateKey(RegistryRoot::CurrentUser, Key("Parent\\Child")).Ok());
  const backend::RegistryResult refused =
      store_.DeleteKey(RegistryRoot::CurrentUser, Key("Parent"));
  EXPECT_EQ(refused.status, RegistryStatus::AccessDenied);
  EXPECT_EQ(refused.message, "accès refusé");
  EXPECT_TRUE(Present(HKEY_CURRENT_USER, Key("Parent\\Child")));
  EXPECT_TRUE(store_.DeleteKey(RegistryRoot::CurrentUser, Key("Parent\\Child")).Ok());
  EXPECT_TRUE(store_.DeleteKey(RegistryRoot::CurrentUser, Key("Parent")).Ok());
  EXPECT_FALSE(Present(HKEY_CURRENT_USER, Key("Parent")));
  EXPECT_EQ(store_.DeleteKey(RegistryRoot::CurrentUser, Key("Parent")).status,
            RegistryStatus::NotFound);
  EXPECT_EQ(store_.DeleteKey(RegistryRoot::CurrentUser, "").status, RegistryStatus::AccessDenied);
}

TEST_F(SystemRegistry, ValuesAreSetFoundAndDeletedOnce) {
  const std::string key = Key("Values");
  ASSERT_TRUE(store_.SetString(RegistryRoot::CurrentUser, key, "c:\\windows\\x.inf", "oui").Ok());
  wchar_t data[16];
  DWORD size = sizeof data;
  ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, Wide(key).c_str(), L"c:\\windows\\x.inf", RRF_RT_REG_SZ,
                         nullptr, data, &size),
            ERROR_SUCCESS);
  EXPECT_EQ(std::wstring(data), L"oui");
  EXPECT_TRUE(store_.ValueExists(RegistryRoot::CurrentUser, key, "C:\\WINDOWS\\X.INF"));
  EXPECT_TRUE(store_.DeleteValue(RegistryRoot::CurrentUser, key, "c:\\windows\\x.inf").Ok());
  EXPECT_FALSE(store_.ValueExists(RegistryRoot::CurrentUser, key, "c:\\windows\\x.inf"));
  EXPECT_EQ(store_.DeleteValue(RegistryRoot::CurrentUser, key, "c:\\windows\\x.inf").status,
            RegistryStatus::NotFound);
  EXPECT_EQ(store_.DeleteValue(RegistryRoot::CurrentUser, Key("Absent"), "x").status,
            RegistryStatus::NotFound);
}

// TRegistry on the system's registry: a tree goes whole, its neighbours stay.
TEST_F(SystemRegistry, DeleteKeyTakesTheWholeTreeAndOnlyIt) {
  for (const char* path :
       {"Enum\\PCI\\VEN_1556&DEV_2000&SUBSYS_1\\3&61AAA01&0&48\\Device Parameters",
        "Enum\\PCI\\VEN_1556&DEV_2000&SUBSYS_1\\3&61AAA01&0&50", "Enum\\PCI\\VEN_8086&DEV_7110\\0"})
    ASSERT_TRUE(store_.CreateKey(RegistryRoot::LocalMachine, Key(path)).Ok());
  TRegistry registry;
  registry.SetRootKey(RegistryRoot::LocalMachine);
  ASSERT_TRUE(registry.OpenKey("\\" + Key("Enum\\PCI"), false));
  EXPECT_TRUE(registry.DeleteKey("VEN_1556&DEV_2000&SUBSYS_1"));
  EXPECT_FALSE(Present(HKEY_LOCAL_MACHINE, Key("Enum\\PCI\\VEN_1556&DEV_2000&SUBSYS_1")));
  EXPECT_TRUE(Present(HKEY_LOCAL_MACHINE, Key("Enum\\PCI\\VEN_8086&DEV_7110\\0")));
  EXPECT_FALSE(registry.DeleteKey("VEN_1556&DEV_2000&SUBSYS_1"));
}

// A key that may not be opened is there all the same: it is refused, never taken as absent, and
// the rest of its tree still goes.
TEST_F(SystemRegistry, AKeyNobodyMayOpenIsRefusedNotAbsent) {
  ASSERT_TRUE(store_.CreateKey(RegistryRoot::CurrentUser, Key("Locked\\Below")).Ok());
  ASSERT_TRUE(store_.CreateKey(RegistryRoot::CurrentUser, Key("Open\\Below")).Ok());
  SetLocked(HKEY_CURRENT_USER, Key("Locked"), true);
  const backend::RegistryResult opened = store_.OpenKey(RegistryRoot::CurrentUser, Key("Locked"));
  EXPECT_EQ(opened.status, RegistryStatus::AccessDenied);
  EXPECT_EQ(opened.message, "accès refusé");
  std::vector<std::string> names;
  EXPECT_EQ(store_.SubkeyNames(RegistryRoot::CurrentUser, Key("Locked"), names).status,
            RegistryStatus::AccessDenied);
  TRegistry registry;
  registry.SetRootKey(RegistryRoot::CurrentUser);
  EXPECT_TRUE(registry.KeyExists("\\" + Key("Locked")));
  std::string error;
  try {
    registry.DeleteKey("\\" + base_);
  } catch (const ERegistryException& e) {
    error = e.Message();
  }
  EXPECT_EQ(error, "Impossible de supprimer la clé HKEY_CURRENT_USER\\" + Key("Locked") +
                       ", ses sous-clés ne peuvent pas être lues : accès refusé\n"
                       "Impossible de supprimer la clé HKEY_CURRENT_USER\\" +
                       base_ + " : des sous-clés restent");
  EXPECT_FALSE(Present(HKEY_CURRENT_USER, Key("Open")));
  SetLocked(HKEY_CURRENT_USER, Key("Locked"), false);
  EXPECT_TRUE(Present(HKEY_CURRENT_USER, Key("Locked\\Below")));
}

TEST_F(SystemRegistry, NamesOutsideAsciiRoundTrip) {
  ASSERT_TRUE(store_.CreateKey(RegistryRoot::CurrentUser, Key("Clé d'été")).Ok());
  EXPECT_TRUE(Present(HKEY_CURRENT_USER, Key("Clé d'été")));
  std::vector<std::string> names;
  EXPECT_TRUE(store_.SubkeyNames(RegistryRoot::CurrentUser, base_, names).Ok());
  EXPECT_EQ(names, std::vector<std::string>{"Clé d'été"});
}

}  // namespace
