// Start-up: the launcher's folder, the catalogue and one software row per product.
#include <exception>
#include <memory>

#include "launcher/OsciliaInstall.h"
#include "vcl/Application.h"
#include "vcl/IniFile.h"
#include "vcl/SysUtils.h"
#include "vcl/base/Ansi.h"

std::string RepertoireBase;
std::string SetupCatalogue;
std::string SetupOrvexPCI;

Tlogiciel LireLogiciel(TIniFile& catalogue, const std::string& section) {
  Tlogiciel entry;
  entry.Nom = catalogue.ReadString(section, "Nom", "");
  entry.Icone = catalogue.ReadString(section, "Icone", "");
  entry.Version = catalogue.ReadString(section, "Version", "");
  entry.Date = catalogue.ReadString(section, "Date", "");
  entry.Setup = catalogue.ReadString(section, "Setup", "");
  return entry;
}

bool EstUnProduit(const Tlogiciel& entry) {
  return !entry.Nom.empty() && !entry.Version.empty() && !entry.Date.empty() &&
         !entry.Setup.empty();
}

void TFicheInstall::FormCreate(TObject* Sender) {
  (void)Sender;
  RepertoireBase = ExtractFilePath(Application->ExeName());
  ChargerLogiciels();
  ClasseurInstall->SetActivePage(PageAccueil);
  FormResize(nullptr);
}

void TFicheInstall::ChargerLogiciels() {
  PositionSuivante = 15;
  iconFailures_.clear();
  std::exception_ptr failure;
  {
    auto catalogue = std::make_unique<TIniFile>(RepertoireBase + "Logiciels\\Logiciels.log");
    auto sections = std::make_unique<TStringList>();
    try {
      catalogue->ReadSections(*sections);
      for (int i = 0; i < sections->Count(); ++i) {
        // Keys are read under the name as listed; only the comparison below uses the upper-cased
        // copy, so names outside ASCII are found whatever case folding the profile functions do.
        const std::string& section = (*sections)[i];
        const std::string upper = AnsiUpperCase(section);
        const Tlogiciel entry = LireLogiciel(*catalogue, section);
        if (EstUnProduit(entry))
          AjouterLogiciel(entry, i);
        else if (upper == "CATALOGUE")
          SetupCatalogue = entry.Setup;
        else if (upper == "ORVEX_PCI")
          SetupOrvexPCI = entry.Setup;
      }
    } catch (...) {
      failure = std::current_exception();
    }
  }
  FormResize(nullptr);
  if (failure) std::rethrow_exception(failure);
  if (iconFailures_.empty()) return;
  std::string message;
  for (const std::string& f : iconFailures_) message += (message.empty() ? "" : "\n") + f;
  Application->HandleException(Exception(message));
}

void TFicheInstall::CopierPanel(TPanel* source, TPanel* target) {
  target->SetLeft(source->Left());
  target->SetWidth(source->Width());
  target->SetHeight(source->Height());
  target->SetCaption("");
  target->SetAlign(source->Align());
  target->SetBevelInner(source->BevelInner());
  target->SetBevelOuter(source->BevelOuter());
  target->SetBevelWidth(source->BevelWidth());
  target->SetColor(source->Color());
  target->SetFont(source->Font());
}

void TFicheInstall::AjouterLogiciel(const Tlogiciel& entry, int n) {
  const std::string rowName = "Panel" + std::to_string(n);
  auto* row = new TPanel(Application);
  row->SetName(rowName);
  CopierPanel(PanelExemple, row);
  row->SetParent(PanelFondLogiciels);
  row->SetTag(PositionSuivante);
  PositionSuivante += Round(static_cast<long double>(row->Height()) * 0.98L / ClientHeight() * 100);

  auto* iconCell = new TPanel(Application);
  iconCell->SetName(rowName + "1");
  CopierPanel(PanelExempleIcone, iconCell);
  auto* icon = new TImage(Application);
  icon->SetName("Image" + std::to_string(n));
  icon->SetBounds(ImageExemple->Left(), ImageExemple->Top(), ImageExemple->Width(),
                  ImageExemple->Height());
  icon->SetAutoSize(true);
  try {
    // Under the launcher's folder, so that the icons are found from any working directory.
    icon->Picture().LoadFromFile(RepertoireBase + "Logiciels\\Images\\" + entry.Icone);
    icon->SetParent(iconCell);
  } catch (const Exception& e) {
    // The row is still built whole, with an empty icon cell; the failures are shown together
    // once loading has ended.
    delete icon;
    iconFailures_.push_back(e.Message());
  }
  iconCell->SetParent(row);

  auto addCell = [&](TPanel* model, int column, const std::string& caption) {
    auto* cell = new TPanel(Application);
    cell->SetName(rowName + std::to_string(column));
    CopierPanel(model, cell);
    cell->SetCaption(caption);
    return cell;
  };
  TPanel* name = addCell(PanelExempleNom, 2, entry.Nom);
  name->OnClick = [this](TObject* s) { OnClickLogiciel(s); };
  name->SetHint(entry.Setup);
  name->SetParent(row);
  addCell(PanelExempleVersion, 3, entry.Version)->SetParent(row);
  addCell(PanelExempleDate, 4, entry.Date)->SetParent(row);
}
