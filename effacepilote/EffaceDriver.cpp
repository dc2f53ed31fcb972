#include "effacepilote/EffaceDriver.h"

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
// The class key first, then the service keys.
const char* const kClesPilote[] = {
    "\\System\\CurrentControlSet\\Services\\Class\\CarteNORDALE",
    "\\System\\CurrentControlSet\\Services\\VxD\\WINDRIVER PCI DRIVER",
    "\\System\\CurrentControlSet\\Services\\VxD\\WinDriver",
    "\\System\\CurrentControlSet\\Services\\WINDRIVER PCI DRIVER",
    "\\System\\CurrentControlSet\\Services\\WinDriver",
};
const char* const kFichiersInstalles = "\\System\\CurrentControlSet\\control\\InstalledFiles";
const char* const kValeurVxd = "windrvr.vxd";
const char* const kInfOem =
    "\\Software\\Microsoft\\Windows\\CurrentVersion\\Setup\\SetupX\\INF\\OEM Name";

// One deletion. What is absent is skipped by the deletion itself; what fails is noted, and the
// removal goes on with the next item.
template <class F>
void Tente(TBilanEffacement& bilan, F&& effacement) {
  try {
    effacement();
  } catch (const Exception& e) {
    bilan.Echecs.push_back(e.Message());
  }
}

void EffaceRegistre(TRegistry& registre, TBilanEffacement& bilan) {
  // Names taken before any deletion, so that deleting does not disturb the walk.
  TStringList noms;
  if (registre.OpenKey(kEnumPci, false)) registre.GetKeyNames(noms);
  for (const std::string& nom : noms.Items())
    if (nom.find(kIdentifiantCarte) != std::string::npos)
      Tente(bilan, [&] { registre.DeleteKey(nom); });

  for (const char* cle : kClesPilote) Tente(bilan, [&] { registre.DeleteKey(cle); });

  if (registre.OpenKey(kFichiersInstalles, false))
    Tente(bilan, [&] { registre.DeleteValue(kValeurVxd); });
  if (registre.OpenKey(kInfOem, false)) Tente(bilan, [&] { registre.DeleteValue(kFichierInf); });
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

  try {
    TRegistry registre;
    registre.SetRootKey(RegistryRoot::LocalMachine);
    struct Fermeture {
      TRegistry& registre;
      ~Fermeture() { registre.CloseKey(); }
    } fermeture{registre};
    EffaceRegistre(registre, bilan);
  } catch (const Exception& e) {
    // The steps after the error did not run: say so with what already failed, never "effacé".
    bilan.Echecs.push_back("Effacement interrompu : " + e.Message());
    throw Exception(bilan.Texte());
  }

  if (bilan.Complet())
    ShowMessage("Pilote effacé");
  else
    MessageDlg(bilan.Texte(), mtError, {mbOK}, 0);
  return bilan;
}
