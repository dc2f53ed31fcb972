#include "effacepilote/EffaceDriver.h"

#include <algorithm>

#include "vcl/Application.h"
#include "vcl/Dialogs.h"
#include "vcl/Exception.h"
#include "vcl/Registry.h"
#include "vcl/Strings.h"
#include "vcl/SysUtils.h"

namespace {

const char* const kFichierVxd = "c:\\windows\\system\\Vmm32\\windrvr.vxd";
const char* const kFichierInf = "c:\\windows\\inf\\other\\NORDALEORVEXPCI.INF";
const char* const kEnumPci = "\\Enum\\PCI";
const char* const kIdentifiantCarte = "VEN_1556&DEV_2000";
// The class key first, then the service keys. On the NT family the two service keys outside
// VxD are where the system keeps live driver services, perhaps another product's that shares the
// generic driver's name; the card's driver never put anything there, so there they stay.
const struct {
  const char* chemin;
  bool aussiSurNT;
} kClesPilote[] = {
    {"\\System\\CurrentControlSet\\Services\\Class\\CarteNORDALE", true},
    {"\\System\\CurrentControlSet\\Services\\VxD\\WINDRIVER PCI DRIVER", true},
    {"\\System\\CurrentControlSet\\Services\\VxD\\WinDriver", true},
    {"\\System\\CurrentControlSet\\Services\\WINDRIVER PCI DRIVER", false},
    {"\\System\\CurrentControlSet\\Services\\WinDriver", false},
};
const char* const kFichiersInstalles = "\\System\\CurrentControlSet\\control\\InstalledFiles";
const char* const kValeurVxd = "windrvr.vxd";
const char* const kInfOem =
    "\\Software\\Microsoft\\Windows\\CurrentVersion\\Setup\\SetupX\\INF\\OEM Name";

// One step. What is absent is skipped by the step itself; what remains is noted, one line per
// item as the error's message gives them, and the removal goes on with the next step.
template <class F>
void Tente(TBilanEffacement& bilan, F&& etape) {
  try {
    etape();
  } catch (const Exception& e) {
    // Split by hand: a string stream would link the C++ library's locales, half the program.
    const std::string& message = e.Message();
    for (std::size_t debut = 0; debut < message.size();) {
      const std::size_t fin = std::min(message.find('\n', debut), message.size());
      bilan.Echecs.push_back(message.substr(debut, fin - debut));
      debut = fin + 1;
    }
  }
}

void EffaceRegistre(TRegistry& registre, TBilanEffacement& bilan) {
  // Names taken before any deletion, so that deleting does not disturb the walk.
  TStringList noms;
  Tente(bilan, [&] {
    if (registre.OpenKey(kEnumPci, false)) registre.GetKeyNames(noms);
  });
  for (const std::string& nom : noms.Items())
    if (nom.find(kIdentifiantCarte) != std::string::npos)
      Tente(bilan, [&] { registre.DeleteKey(nom); });

  const bool nt = Win32Platform() == TWindowsFamily::WindowsNT;
  for (const auto& cle : kClesPilote)
    if (cle.aussiSurNT || !nt) Tente(bilan, [&] { registre.DeleteKey(cle.chemin); });

  Tente(bilan, [&] {
    if (registre.OpenKey(kFichiersInstalles, false)) registre.DeleteValue(kValeurVxd);
  });
  Tente(bilan, [&] {
    if (registre.OpenKey(kInfOem, false)) registre.DeleteValue(kFichierInf);
  });
}

}  // namespace

std::string TBilanEffacement::Texte() const {
  std::string texte = "Le pilote n'a pas pu être effacé entièrement :";
  for (const std::string& echec : Echecs) texte += "\n" + echec;
  return texte;
}

TBilanEffacement EffaceDriverORVEX_PCI() {
  TBilanEffacement bilan;
  Tente(bilan, [] { DeleteFile(kFichierVxd); });
  Tente(bilan, [] { DeleteFile(kFichierInf); });

  {
    TRegistry registre;  // closes its key when it goes
    registre.SetRootKey(RegistryRoot::LocalMachine);
    EffaceRegistre(registre, bilan);
  }

  if (bilan.Complet())
    ShowMessage("Pilote effacé");
  else
    Application->ShowException(Exception(bilan.Texte()));
  return bilan;
}
