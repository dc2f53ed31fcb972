#include "RemovalFixture.h"

#include <filesystem>

#include "vcl/Exception.h"
#include "vcl/Registry.h"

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

std::vector<std::string> RecordingRegistry::SubkeyNames(Root root, const std::string& path) {
  if (unlistable_.count(path)) throw ERegistryException("Impossible de lire la clé " + path);
  return TMemoryRegistry::SubkeyNames(root, path);
}

RemovalTest::RemovalTest() {
  TRegistry::SetStore(&registry_);
}

RemovalTest::~RemovalTest() {
  TRegistry::SetStore(nullptr);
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
  for (const char* key : {"System\\CurrentControlSet\\Services\\Class\\CarteNORDALE\\0000",
                          "System\\CurrentControlSet\\Services\\Class\\CarteNORDALE2",
                          "System\\CurrentControlSet\\Services\\VxD\\WINDRIVER PCI DRIVER",
                          "System\\CurrentControlSet\\Services\\VxD\\WinDriver",
                          "System\\CurrentControlSet\\Services\\VxD\\WinDriver2",
                          "System\\CurrentControlSet\\Services\\WINDRIVER PCI DRIVER\\Enum",
                          "System\\CurrentControlSet\\Services\\WinDriver",
                          "System\\CurrentControlSet\\Services\\WinDriver2"})
    AddKey(key);
  AddValue(kInstalledFiles, "windrvr.vxd");
  AddValue(kInstalledFiles, "other.vxd");
  AddValue(kOemName, kInfValue);
  AddValue(kOemName, "c:\\windows\\inf\\other\\AUTRE.INF");
}
