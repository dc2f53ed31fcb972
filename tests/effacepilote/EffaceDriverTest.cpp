#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "effacepilote/EffaceDriver.h"
#include "tests/effacepilote/RemovalFixture.h"
#include "vcl/SysUtils.h"
#include "vcl/platform/Files.h"

using namespace fixture;
using ::testing::HasSubstr;

namespace {

const std::string kHeading = "Le pilote n'a pas pu être effacé entièrement :";

// Everything InstallDriver puts in place that belongs to the driver, in the order of removal.
const std::vector<std::string> kAllDeletions = {
    Under(kCard, "BUS_00&DEV_0B&FUNC_00"),
    Under(kCard, "BUS_00&DEV_0A&FUNC_00"),
    kCard,
    Under(kClass, "0000"),
    kClass,
    kVxdPci,
    kVxdDriver,
    Under(kServicePci, "Enum"),
    kServicePci,
    kServiceDriver,
    std::string(kInstalledFiles) + "=windrvr.vxd",
    std::string(kOemName) + "=" + kInfValue,
};

// On the NT family, the same but for the service keys outside VxD.
std::vector<std::string> DeletionsOnNT() {
  std::vector<std::string> deletions = kAllDeletions;
  std::erase_if(deletions, [](const std::string& d) {
    return d.starts_with(kServicePci) || d.starts_with(kServiceDriver);
  });
  return deletions;
}

class EffaceDriverTest : public RemovalTest {
 protected:
  void ExpectOnlyPiloteEfface() {
    ASSERT_EQ(responder_.Boxes().size(), 1u);
    const TDialogResponder::Shown& box = responder_.Boxes()[0];
    EXPECT_EQ(box.text, "Pilote effacé");
    EXPECT_EQ(box.title, Application->Title());
    EXPECT_EQ(box.type, mtCustom);
    EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
  }
};

class FamilyTest : public EffaceDriverTest, public ::testing::WithParamInterface<TWindowsFamily> {};

TEST_P(FamilyTest, RemovesFilesKeysAndValuesInOrderThenSaysSo) {
  const bool nt = GetParam() == TWindowsFamily::WindowsNT;
  SetWin32Platform(GetParam());
  InstallDriver();
  responder_.Answer("OK");
  const TRemovalReport report = EffaceDriverORVEX_PCI();
  EXPECT_TRUE(report.Complete());
  EXPECT_EQ(registry_.Deletions(), nt ? DeletionsOnNT() : kAllDeletions);
  EXPECT_EQ(KeyExists(Under(kServicePci, "Enum")), nt);
  EXPECT_EQ(KeyExists(kServiceDriver), nt);
  EXPECT_FALSE(FileThere(kVxd));
  EXPECT_FALSE(FileThere(kInf));
  ExpectOnlyPiloteEfface();
}

// Off Windows there is no system registry, and the procedure is the one for Windows 9x.
INSTANTIATE_TEST_SUITE_P(Windows9xNTOrNone, FamilyTest,
                         ::testing::Values(TWindowsFamily::Windows9x, TWindowsFamily::WindowsNT,
                                           TWindowsFamily::None));

TEST_F(EffaceDriverTest, KeepsWhatOnlyLooksLikeTheDriver) {
  InstallDriver();
  responder_.Answer("OK");
  EffaceDriverORVEX_PCI();
  EXPECT_TRUE(KeyExists(Under(kOtherVendor, "BUS_00&DEV_07&FUNC_00")));
  EXPECT_TRUE(KeyExists(kEnum));
  for (const char* sibling : {"System\\CurrentControlSet\\Services\\Class\\CarteNORDALE2",
                              "System\\CurrentControlSet\\Services\\VxD\\WinDriver2",
                              "System\\CurrentControlSet\\Services\\WinDriver2"})
    EXPECT_TRUE(KeyExists(sibling)) << sibling;
  EXPECT_TRUE(ValueExists(kInstalledFiles, "other.vxd"));
  EXPECT_TRUE(ValueExists(kOemName, "c:\\windows\\inf\\other\\AUTRE.INF"));
  EXPECT_TRUE(FileThere("windows/system/Vmm32/other.vxd"));
}

TEST_F(EffaceDriverTest, DeletesTheEnumerationEntriesThatCarryTheIdentifierExactly) {
  const struct {
    const char* name;
    bool deleted;
  } entries[] = {
      {"VEN_1556&DEV_2000&SUBSYS_20001556&REV_01", true},
      {"VEN_1556&DEV_2000", true},
      {"PCI&VEN_1556&DEV_2000&CC_0780", true},
      {"VEN_8086&DEV_7110&SUBSYS_00000000&REV_01", false},
      {"ven_1556&dev_2000&SUBSYS_20001556&REV_02", false},
      {"VEN_1556&Dev_2000&REV_03", false},
      {"VEN_1556&DEV_200", false},
      {"VEN_1556&DEV_2001&SUBSYS_20001556&REV_01", false},
  };
  for (const auto& entry : entries) AddKey(Under(kEnum, entry.name));
  responder_.Answer("OK");
  EffaceDriverORVEX_PCI();
  for (const auto& entry : entries)
    EXPECT_EQ(KeyExists(Under(kEnum, entry.name)), !entry.deleted) << entry.name;
  // In the order the registry lists them.
  EXPECT_EQ(registry_.Deletions(),
            (std::vector<std::string>{Under(kEnum, "PCI&VEN_1556&DEV_2000&CC_0780"),
                                      Under(kEnum, "VEN_1556&DEV_2000"),
                                      Under(kEnum, "VEN_1556&DEV_2000&SUBSYS_20001556&REV_01")}));
}

TEST_F(EffaceDriverTest, OnAnEmptySystemFindsNothingAndSaysSo) {
  responder_.Answer("OK");
  EXPECT_TRUE(EffaceDriverORVEX_PCI().Complete());
  EXPECT_TRUE(registry_.Deletions().empty());
  ExpectOnlyPiloteEfface();
}

TEST_F(EffaceDriverTest, ASecondRunFindsNothingLeftAndSaysTheSame) {
  InstallDriver();
  responder_.Answer("OK");
  responder_.Answer("OK");
  EXPECT_TRUE(EffaceDriverORVEX_PCI().Complete());
  EXPECT_TRUE(EffaceDriverORVEX_PCI().Complete());
  EXPECT_EQ(registry_.Deletions(), kAllDeletions);
  ASSERT_EQ(responder_.Boxes().size(), 2u);
  EXPECT_EQ(responder_.Boxes()[0].text, "Pilote effacé");
  EXPECT_EQ(responder_.Boxes()[1].text, "Pilote effacé");
}

TEST_F(EffaceDriverTest, WhatCannotBeRemovedIsListedAndTheRestStillGoes) {
  InstallDriver();
  // A folder where the driver's file should be: there, and no file deletion removes it.
  std::filesystem::remove(drive_ / kVxd);
  std::filesystem::create_directory(drive_ / kVxd);
  registry_.Refuse(kRoot, Under(kClass, "0000"), TMemoryRegistry::RefuseDeletion);
  registry_.RefuseValueDeletion(kRoot, kInstalledFiles, "windrvr.vxd");
  responder_.Answer("OK");

  const TRemovalReport report = EffaceDriverORVEX_PCI();

  ASSERT_EQ(report.Failures.size(), 4u);
  EXPECT_THAT(report.Failures[0],
              HasSubstr(backend::NativePath("c:\\windows\\system\\Vmm32\\windrvr.vxd")));
  EXPECT_THAT(report.Failures[1],
              HasSubstr("HKEY_LOCAL_MACHINE\\" + Under(kClass, "0000") + " : accès refusé"));
  EXPECT_THAT(report.Failures[2], HasSubstr("HKEY_LOCAL_MACHINE\\" + std::string(kClass) + " : "));
  EXPECT_THAT(report.Failures[3], HasSubstr("« windrvr.vxd »"));
  EXPECT_THAT(report.Failures[3], HasSubstr(kInstalledFiles));
  EXPECT_TRUE(FileThere(kVxd));
  EXPECT_TRUE(KeyExists(Under(kClass, "0000")));
  EXPECT_TRUE(ValueExists(kInstalledFiles, "windrvr.vxd"));

  std::vector<std::string> rest = kAllDeletions;
  std::erase_if(rest, [](const std::string& d) {
    return d.starts_with(kClass) || d.ends_with("=windrvr.vxd");
  });
  EXPECT_EQ(registry_.Deletions(), rest);
  EXPECT_FALSE(FileThere(kInf));

  ASSERT_EQ(responder_.Boxes().size(), 1u);
  const TDialogResponder::Shown& box = responder_.Boxes()[0];
  // The application's standard error box: its title, and the full stop it ends a message with.
  EXPECT_EQ(box.type, mtError);
  EXPECT_EQ(box.title, Application->Title());
  EXPECT_EQ(box.text, kHeading + "\n" + report.Failures[0] + "\n" + report.Failures[1] + "\n" +
                          report.Failures[2] + "\n" + report.Failures[3] + ".");
}

}  // namespace
