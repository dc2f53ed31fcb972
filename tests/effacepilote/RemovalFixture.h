#pragma once
// A system for the remover to work on: an in-memory registry (which records what it deletes) and
// a file root for drive c:, with the driver installed as the card's setup leaves it; a dialog
// responder answers and records the boxes.
#include <string>
#include <vector>

#include "effacepilote/ef_main.h"
#include "tests/helpers/Offscreen.h"
#include "tests/helpers/TempFolder.h"
#include "vcl/DialogResponder.h"
#include "vcl/MemoryRegistry.h"

// The deletions that took place, in order: "path" for a key, "path=name" for a value.
// A registry key's subkey or value, written as the remover names it.
inline std::string Under(const std::string& key, const std::string& name) {
  return key + "\\" + name;
}

class RecordingRegistry : public TMemoryRegistry {
 public:
  Result DeleteKey(Root root, const std::string& path) override;
  Result DeleteValue(Root root, const std::string& path, const std::string& name) override;

  const std::vector<std::string>& Deletions() const { return deletions_; }

 private:
  std::vector<std::string> deletions_;
};

namespace fixture {
constexpr const char* kVxd = "windows/system/Vmm32/windrvr.vxd";
constexpr const char* kInf = "windows/inf/other/NORDALEORVEXPCI.INF";
constexpr const char* kEnum = "Enum\\PCI";
constexpr const char* kCard = "Enum\\PCI\\VEN_1556&DEV_2000&SUBSYS_20001556&REV_01";
constexpr const char* kOtherVendor = "Enum\\PCI\\VEN_8086&DEV_7110&SUBSYS_00000000&REV_01";
constexpr const char* kClass = "System\\CurrentControlSet\\Services\\Class\\CarteNORDALE";
constexpr const char* kVxdPci = "System\\CurrentControlSet\\Services\\VxD\\WINDRIVER PCI DRIVER";
constexpr const char* kVxdDriver = "System\\CurrentControlSet\\Services\\VxD\\WinDriver";
// Where the NT family keeps live driver services.
constexpr const char* kServicePci = "System\\CurrentControlSet\\Services\\WINDRIVER PCI DRIVER";
constexpr const char* kServiceDriver = "System\\CurrentControlSet\\Services\\WinDriver";
constexpr const char* kInstalledFiles = "System\\CurrentControlSet\\control\\InstalledFiles";
constexpr const char* kOemName =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Setup\\SetupX\\INF\\OEM Name";
constexpr const char* kInfValue = "c:\\windows\\inf\\other\\NORDALEORVEXPCI.INF";
}  // namespace fixture

// Windows 9x unless a test chooses another family.
class RemovalTest : public OffscreenTest {
 protected:
  RemovalTest();
  ~RemovalTest() override;

  // Files, the card's and another vendor's enumeration entries, the class and service keys with
  // their neighbours, and the two bookkeeping values beside others.
  void InstallDriver();
  void AddKey(const std::string& path);
  void AddValue(const std::string& path, const std::string& name);
  bool KeyExists(const std::string& path) { return registry_.Contains(kRoot, path); }
  bool ValueExists(const std::string& path, const std::string& name) {
    return registry_.ValueExists(kRoot, path, name);
  }
  bool FileThere(const std::string& relative) const;

  static constexpr backend::RegistryRoot kRoot = backend::RegistryRoot::LocalMachine;
  RecordingRegistry registry_;
  TempFolder drive_;
  DriveRoot root_{'c', drive_.Path()};
  TDialogResponder responder_;
};

// The same, with the remover's window shown.
class FicheTest : public RemovalTest {
 protected:
  FicheTest() {
    Application->CreateForm(fiche_);
    fiche_->Show();
  }
  TFichePrincipale* fiche_ = nullptr;
};
