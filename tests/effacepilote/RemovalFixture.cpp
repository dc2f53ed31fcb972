#include "tests/effacepilote/RemovalFixture.h"

#include <filesystem>

#include "vcl/Registry.h"
#include "vcl/SysUtils.h"

using namespace fixture;

RecordingRegistry::Result RecordingRegistry::DeleteKey(Root root, const std::string& path) {
  const Result result = TMemoryRegistry::DeleteKey(root, path);
  if (result.Ok()) deletions_.push_back(path);
  return result;
}

RecordingRegistry::Result RecordingRegistry::DeleteValue(Root root, const std::string& path,
                                                         const std::string& name) {
  const Result result = TMemoryRegistry::DeleteValue(root, path, name);
  if (result.Ok()) deletions_.push_back(path + "=" + name);
  return result;
}

RemovalTest::RemovalTest() {
  TRegistry::SetStore(&registry_);
  SetWin32Platform(TWindowsFamily::Windows9x);
}

RemovalTest::~RemovalTest() {
  TRegistry::SetStore(nullptr);
  SetWin32Platform(std::nullopt);
}

void RemovalTest::AddKey(const std::string& path) {
  registry_.CreateKey(kRoot, path);
}

void RemovalTest::AddValue(const std::string& path, const std::string& name) {
  registry_.SetString(kRoot, path, name, "1");
}

bool RemovalTest::FileThere(const std::string& relative) const {
  return std::filesystem::exists(drive_ / relative);
}

void RemovalTest::InstallDriver() {
  drive_.Write(kVxd, "vxd");
  drive_.Write(kInf, "[Version]");
  drive_.Write("windows/system/Vmm32/other.vxd", "vxd");
  AddValue(std::string(kCard) + "\\BUS_00&DEV_0A&FUNC_00", "Driver");
  AddKey(std::string(kCard) + "\\BUS_00&DEV_0B&FUNC_00");
  AddValue(std::string(kOtherVendor) + "\\BUS_00&DEV_07&FUNC_00", "Driver");
  AddKey(std::string(kClass) + "\\0000");
  AddKey(std::string(kClass) + "2");
  AddKey(kVxdPci);
  AddKey(kVxdDriver);
  AddKey(std::string(kVxdDriver) + "2");
  AddKey(std::string(kServicePci) + "\\Enum");
  AddKey(kServiceDriver);
  AddKey(std::string(kServiceDriver) + "2");
  AddValue(kInstalledFiles, "windrvr.vxd");
  AddValue(kInstalledFiles, "other.vxd");
  AddValue(kOemName, kInfValue);
  AddValue(kOemName, "c:\\windows\\inf\\other\\AUTRE.INF");
}
