#include "effacepilote/EffaceDriver.h"

#include "vcl/Application.h"
#include "vcl/Dialogs.h"
#include "vcl/Registry.h"
#include "vcl/Strings.h"
#include "vcl/SysUtils.h"
#include "vcl/base/Exception.h"

namespace {

const char* const kVxdFile = "c:\\windows\\system\\Vmm32\\windrvr.vxd";
const char* const kInfFile = "c:\\windows\\inf\\other\\NORDALEORVEXPCI.INF";
const char* const kPciEnum = "\\Enum\\PCI";
const char* const kCardId = "VEN_1556&DEV_2000";
// The class key first, then the service keys. On the NT family the two service keys outside
// VxD are where the system keeps live driver services, perhaps another product's that shares the
// generic driver's name; the card's driver never put anything there, so there they stay.
const struct {
  const char* path;
  bool alsoOnNt;
} kDriverKeys[] = {
    {"\\System\\CurrentControlSet\\Services\\Class\\CarteNORDALE", true},
    {"\\System\\CurrentControlSet\\Services\\VxD\\WINDRIVER PCI DRIVER", true},
    {"\\System\\CurrentControlSet\\Services\\VxD\\WinDriver", true},
    {"\\System\\CurrentControlSet\\Services\\WINDRIVER PCI DRIVER", false},
    {"\\System\\CurrentControlSet\\Services\\WinDriver", false},
};
const char* const kInstalledFiles = "\\System\\CurrentControlSet\\control\\InstalledFiles";
const char* const kVxdValue = "windrvr.vxd";
const char* const kOemInf =
    "\\Software\\Microsoft\\Windows\\CurrentVersion\\Setup\\SetupX\\INF\\OEM Name";

// One step. What is absent is skipped by the step itself; what remains is noted, one line per
// item, and the removal goes on with the next step.
template <class F>
void Attempt(TRemovalReport& report, F&& step) {
  try {
    step();
  } catch (const ERegistryLeftovers& e) {
    for (const TRegistryLeftover& leftover : e.Leftovers())
      report.Failures.push_back(leftover.Text());
  } catch (const Exception& e) {
    report.Failures.push_back(e.Message());
  }
}

void RemoveRegistryEntries(TRegistry& registry, TRemovalReport& report) {
  // Names taken before any deletion, so that deleting does not disturb the walk.
  TStringList names;
  Attempt(report, [&] {
    if (registry.OpenKey(kPciEnum, false)) registry.GetKeyNames(names);
  });
  for (const std::string& name : names.Items())
    if (name.find(kCardId) != std::string::npos) Attempt(report, [&] { registry.DeleteKey(name); });

  const bool nt = Win32Platform() == TWindowsFamily::WindowsNT;
  for (const auto& key : kDriverKeys)
    if (key.alsoOnNt || !nt) Attempt(report, [&] { registry.DeleteKey(key.path); });

  Attempt(report, [&] {
    if (registry.OpenKey(kInstalledFiles, false)) registry.DeleteValue(kVxdValue);
  });
  Attempt(report, [&] {
    if (registry.OpenKey(kOemInf, false)) registry.DeleteValue(kInfFile);
  });
}

}  // namespace

std::string TRemovalReport::Text() const {
  std::string text = "Le pilote n'a pas pu être effacé entièrement :";
  for (const std::string& failure : Failures) text += "\n" + failure;
  return text;
}

TRemovalReport EffaceDriverORVEX_PCI() {
  TRemovalReport report;
  Attempt(report, [] { DeleteFile(kVxdFile); });
  Attempt(report, [] { DeleteFile(kInfFile); });

  {
    TRegistry registry;  // closes its key when it goes
    registry.SetRootKey(RegistryRoot::LocalMachine);
    RemoveRegistryEntries(registry, report);
  }

  if (report.Complete())
    ShowMessage("Pilote effacé");
  else
    Application->ShowException(Exception(report.Text()));
  return report;
}
