#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/helpers/Exceptions.h"
#include "vcl/MemoryRegistry.h"
#include "vcl/Registry.h"
#include "vcl/base/Exception.h"

namespace {

constexpr auto LM = RegistryRoot::LocalMachine;
const std::string kDriver = "SOFTWARE\\Orvex\\WinDriver";

class Registry : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* key : {"\\Devices\\PCI", "\\Devices\\ISA", "\\Params", ""})
      store.CreateKey(LM, kDriver + key);
    store.CreateKey(LM, "SOFTWARE\\Orvex\\WinDriver2");
    store.SetString(LM, kDriver, "Path", "c:\\windows\\system\\orvex.vxd");
    reg.SetRootKey(LM);
  }

  TMemoryRegistry store;
  TRegistry reg{store};
};

// Below the key, depth first, each level from its last subkey to its first, then the key.
TEST_F(Registry, DeleteKeyDeletesTheTreeInTheApiOrder) {
  EXPECT_TRUE(reg.DeleteKey("\\" + kDriver));
  EXPECT_EQ(store.DeletedKeys(),
            (std::vector<std::string>{kDriver + "\\Params", kDriver + "\\Devices\\PCI",
                                      kDriver + "\\Devices\\ISA", kDriver + "\\Devices", kDriver}));
  EXPECT_FALSE(reg.KeyExists("\\" + kDriver));
  EXPECT_TRUE(reg.KeyExists("\\SOFTWARE\\Orvex\\WinDriver2"));  // only its name starts alike
}

TEST_F(Registry, DeleteKeyOfAnAbsentKeyIsFalse) {
  EXPECT_FALSE(reg.DeleteKey("\\SOFTWARE\\Orvex\\WinDriv"));
  EXPECT_FALSE(reg.DeleteKey("\\SOFTWARE\\Absent\\WinDriver"));
  EXPECT_TRUE(store.DeletedKeys().empty());
}

TEST_F(Registry, NamesIgnoreCase) {
  EXPECT_TRUE(reg.KeyExists("\\software\\ORVEX\\windriver\\devices\\pci"));
  EXPECT_TRUE(reg.DeleteKey("\\software\\orvex\\WINDRIVER"));
  EXPECT_FALSE(reg.KeyExists("\\" + kDriver));
  EXPECT_TRUE(reg.KeyExists("\\software\\orvex\\windriver2"));
}

TEST_F(Registry, RelativePathsStartAtTheOpenKey) {
  EXPECT_TRUE(reg.KeyExists("SOFTWARE\\Orvex"));  // nothing open: from the root
  ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Orvex", false));
  EXPECT_EQ(reg.CurrentPath(), "SOFTWARE\\Orvex");
  EXPECT_TRUE(reg.KeyExists("WinDriver"));
  EXPECT_FALSE(reg.KeyExists("SOFTWARE\\Orvex"));
  EXPECT_TRUE(reg.KeyExists("\\SOFTWARE\\Orvex"));
  ASSERT_TRUE(reg.OpenKey("WinDriver\\Devices", false));
  EXPECT_EQ(reg.CurrentPath(), kDriver + "\\Devices");
  EXPECT_TRUE(reg.DeleteKey("PCI"));
  EXPECT_EQ(store.DeletedKeys(), std::vector<std::string>{kDriver + "\\Devices\\PCI"});
  reg.CloseKey();
  EXPECT_EQ(reg.CurrentPath(), "");
  EXPECT_FALSE(reg.KeyExists("Devices"));
}

TEST_F(Registry, AFailedOpenKeepsTheKeyThatWasOpen) {
  ASSERT_TRUE(reg.OpenKey("\\" + kDriver, false));
  EXPECT_FALSE(reg.OpenKey("Absent", false));
  EXPECT_EQ(reg.CurrentPath(), kDriver);
  EXPECT_FALSE(store.Contains(LM, kDriver + "\\Absent"));
  EXPECT_TRUE(reg.OpenKey("Absent\\Below", true));
  EXPECT_EQ(reg.CurrentPath(), kDriver + "\\Absent\\Below");
  EXPECT_TRUE(store.Contains(LM, kDriver + "\\absent\\below"));
}

TEST_F(Registry, KeyNamesComeInAlphabeticalOrderWithoutRegardToCase) {
  for (const char* name : {"beta", "Alpha", "gamma", "Delta"})
    store.CreateKey(LM, "SOFTWARE\\List\\" + std::string(name));
  TStringList names;
  names.Add("left over");
  ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\List", false));
  reg.GetKeyNames(names);
  EXPECT_EQ(names.Items(), (std::vector<std::string>{"Alpha", "beta", "Delta", "gamma"}));
}

TEST_F(Registry, RootsAreSeparate) {
  EXPECT_EQ(TRegistry(store).RootKey(), RegistryRoot::CurrentUser);
  ASSERT_TRUE(reg.OpenKey("\\SOFTWARE", false));
  reg.SetRootKey(RegistryRoot::CurrentUser);
  EXPECT_EQ(reg.CurrentPath(), "");  // a new root closes the key
  EXPECT_FALSE(reg.KeyExists("\\" + kDriver));
  EXPECT_FALSE(reg.DeleteKey("\\" + kDriver));
  EXPECT_TRUE(store.Contains(LM, kDriver));
}

// A refusal on the way is an error, not an absence: every other key below is still tried, and the
// caller learns each key that remains, deepest first.
TEST_F(Registry, ARefusalDoesNotStopTheWalkAndEveryKeyLeftIsNamed) {
  store.Refuse(LM, kDriver + "\\Devices\\PCI", TMemoryRegistry::RefuseDeletion);
  EXPECT_EQ(MessageOf<ERegistryException>([&] { reg.DeleteKey("\\" + kDriver); }),
            "Impossible de supprimer la clé HKEY_LOCAL_MACHINE\\" + kDriver +
                "\\Devices\\PCI : accès refusé\n"
                "Impossible de supprimer la clé HKEY_LOCAL_MACHINE\\" +
                kDriver +
                "\\Devices : des sous-clés restent\n"
                "Impossible de supprimer la clé HKEY_LOCAL_MACHINE\\" +
                kDriver + " : des sous-clés restent");
  EXPECT_EQ(store.DeletedKeys(),
            (std::vector<std::string>{kDriver + "\\Params", kDriver + "\\Devices\\ISA"}));
  EXPECT_TRUE(store.Contains(LM, kDriver + "\\Devices\\PCI"));
}

// The same as data, for a caller that reports them: each key's full name, what kept it and the
// registry's reason.
TEST_F(Registry, TheKeysLeftComeAsAList) {
  using TCause = TRegistryLeftover::TCause;
  store.Refuse(LM, kDriver + "\\Devices\\PCI", TMemoryRegistry::RefuseDeletion);
  std::vector<std::tuple<std::string, TCause, std::string>> left;
  try {
    reg.DeleteKey("\\" + kDriver);
  } catch (const ERegistryLeftovers& e) {
    for (const TRegistryLeftover& l : e.Leftovers()) left.emplace_back(l.key, l.cause, l.reason);
  }
  const std::string driver = "HKEY_LOCAL_MACHINE\\" + kDriver;
  EXPECT_EQ(left, (decltype(left){{driver + "\\Devices\\PCI", TCause::Refused, "accès refusé"},
                                  {driver + "\\Devices", TCause::SubkeysRemain, ""},
                                  {driver, TCause::SubkeysRemain, ""}}));
}

// A key whose subkeys cannot be seen is kept whole, since what is below it is unknown.
TEST_F(Registry, AKeyThatCannotBeListedIsKeptWithItsTree) {
  for (auto refusal : {TMemoryRegistry::RefuseListing, TMemoryRegistry::RefuseOpening}) {
    TMemoryRegistry fresh;
    fresh.CreateKey(LM, "A\\B\\C");
    fresh.CreateKey(LM, "A\\D");
    fresh.Refuse(LM, "A\\B", refusal);
    TRegistry r(fresh);
    r.SetRootKey(LM);
    EXPECT_EQ(MessageOf<ERegistryException>([&] { r.DeleteKey("\\A"); }),
              "Impossible de supprimer la clé HKEY_LOCAL_MACHINE\\A\\B, ses sous-clés ne peuvent "
              "pas être lues : accès refusé\n"
              "Impossible de supprimer la clé HKEY_LOCAL_MACHINE\\A : des sous-clés restent");
    EXPECT_EQ(fresh.DeletedKeys(), std::vector<std::string>{"A\\D"});
    EXPECT_TRUE(fresh.Contains(LM, "A\\B\\C"));
  }
}

TEST_F(Registry, AKeyThatCannotBeOpenedIsThereButNotOpened) {
  store.Refuse(LM, kDriver, TMemoryRegistry::RefuseOpening);
  EXPECT_TRUE(reg.KeyExists("\\" + kDriver));
  ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Orvex", false));
  EXPECT_EQ(MessageOf<ERegistryException>([&] { reg.OpenKey("WinDriver", false); }),
            "Impossible d'ouvrir la clé HKEY_LOCAL_MACHINE\\" + kDriver + " : accès refusé");
  EXPECT_EQ(reg.CurrentPath(), "SOFTWARE\\Orvex");
  EXPECT_FALSE(reg.OpenKey("Absent", false));
  // Nor can its values be deleted.
  EXPECT_EQ(store.DeleteValue(LM, kDriver, "Path").status, backend::RegistryStatus::AccessDenied);
}

TEST_F(Registry, AKeyThatCannotBeListedSaysSo) {
  store.Refuse(LM, kDriver, TMemoryRegistry::RefuseListing);
  ASSERT_TRUE(reg.OpenKey("\\" + kDriver, false));
  TStringList names;
  names.Add("left over");
  EXPECT_EQ(MessageOf<ERegistryException>([&] { reg.GetKeyNames(names); }),
            "Impossible de lire les sous-clés de la clé HKEY_LOCAL_MACHINE\\" + kDriver +
                " : accès refusé");
  EXPECT_EQ(names.Items(), std::vector<std::string>{"left over"});
}

TEST_F(Registry, TheRootKeyIsNeverDeleted) {
  EXPECT_THROW(reg.DeleteKey("\\"), ERegistryException);
  EXPECT_THROW(reg.DeleteKey(""), ERegistryException);
  EXPECT_TRUE(store.DeletedKeys().empty());
}

TEST_F(Registry, ValuesOfTheOpenKey) {
  EXPECT_FALSE(reg.ValueExists("Path"));  // no key open
  EXPECT_FALSE(reg.DeleteValue("Path"));
  ASSERT_TRUE(reg.OpenKey("\\" + kDriver, false));
  EXPECT_TRUE(reg.ValueExists("PATH"));
  EXPECT_TRUE(reg.DeleteValue("path"));
  EXPECT_FALSE(reg.ValueExists("Path"));
  EXPECT_FALSE(reg.DeleteValue("Path"));
}

TEST_F(Registry, ARefusedValueDeletionThrows) {
  store.RefuseValueDeletion(LM, kDriver, "Path");
  ASSERT_TRUE(reg.OpenKey("\\" + kDriver, false));
  EXPECT_EQ(MessageOf<ERegistryException>([&] { reg.DeleteValue("Path"); }),
            "Impossible de supprimer la valeur « Path » de la clé HKEY_LOCAL_MACHINE\\" + kDriver +
                " : accès refusé");
  EXPECT_TRUE(reg.ValueExists("Path"));
}

// The store's own primitive, as the registry API's: a key with subkeys is not deleted.
TEST_F(Registry, TheStoreRefusesAKeyWithSubkeys) {
  EXPECT_EQ(store.DeleteKey(LM, kDriver + "\\Devices").status,
            backend::RegistryStatus::AccessDenied);
  EXPECT_EQ(store.DeleteKey(LM, kDriver + "\\Absent").status, backend::RegistryStatus::NotFound);
  EXPECT_TRUE(store.DeleteKey(LM, kDriver + "\\Devices\\PCI").Ok());
}

TEST(RegistryStore, TheProcessWideStoreIsChosenForNewObjects) {
  TMemoryRegistry store;
  store.CreateKey(RegistryRoot::CurrentUser, "Seeded");
  TRegistry::SetStore(&store);
  EXPECT_TRUE(TRegistry().KeyExists("\\Seeded"));
  TRegistry::SetStore(nullptr);
  EXPECT_FALSE(TRegistry().KeyExists("\\Seeded"));
}

#ifndef _WIN32
// Linux has no registry: nothing is found, nothing is made, nothing is deleted.
TEST(RegistryStore, TheLinuxRegistryIsEmpty) {
  TRegistry reg;
  reg.SetRootKey(RegistryRoot::LocalMachine);
  EXPECT_FALSE(reg.KeyExists("\\SOFTWARE"));
  EXPECT_FALSE(reg.OpenKey("\\SOFTWARE", false));
  EXPECT_FALSE(reg.OpenKey("\\SOFTWARE\\New", true));
  EXPECT_FALSE(reg.DeleteKey("\\SOFTWARE\\Orvex"));
  EXPECT_FALSE(reg.DeleteValue("Path"));
}
#endif

}  // namespace
