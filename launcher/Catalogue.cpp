// Start-up: the launcher's folder, the catalogue and one software row per product.
#include <exception>
#include <memory>

#include "launcher/OsciliaInstall.h"
#include "vcl/Application.h"
#include "vcl/IniFile.h"

std::string RepertoireBase;
std::string SetupCatalogue;
std::string SetupOrvexPCI;

void TFicheInstall::FormCreate(TObject* Sender) {
  (void)Sender;
  RepertoireBase = LauncherFolder(Application->ExeName());
  ChargerLogiciels();
  ClasseurInstall->SetActivePage(PageAccueil);
  FormResize(nullptr);
}

const TFicheInstall::IconRead& TFicheInstall::ReadIcon(const std::string& path) {
  const auto known = iconsRead_.find(path);
  if (known != iconsRead_.end()) return known->second;
  IconRead read;
  try {
    read.picture.LoadFromFile(path);
  } catch (const Exception& e) {
    read.failure = e.Message();
  }
  return iconsRead_.emplace(path, std::move(read)).first->second;
}

void TFicheInstall::ChargerLogiciels() {
  PositionSuivante = 15;
  iconFailures_.clear();
  iconsRead_.clear();
  // A window started again in the same process (support's checks, the tests) starts afresh.
  SetupCatalogue.clear();
  SetupOrvexPCI.clear();
  std::exception_ptr failure;
  {
    auto catalogue = std::make_unique<TIniFile>(InLauncherFolder(RepertoireBase, kCatalogueFile));
    auto sections = std::make_unique<TStringList>();
    try {
      catalogue->ReadSections(*sections);
      for (int i = 0; i < sections->Count(); ++i) {
        const CatalogueSection section = ReadCatalogueSection(*catalogue, (*sections)[i]);
        switch (section.role) {
          case SectionRole::Product:
            AjouterLogiciel(section, i);
            break;
          case SectionRole::CatalogueTarget:
            SetupCatalogue = TargetFile(section);
            break;
          case SectionRole::CardTarget:
            SetupOrvexPCI = TargetFile(section);
            break;
          case SectionRole::Incomplete:
          case SectionRole::Other:
            break;
        }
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

void TFicheInstall::AjouterLogiciel(const CatalogueSection& section, int n) {
  const Tlogiciel& entry = section.entry;
  const std::string rowName = "Panel" + std::to_string(n);
  SoftwareRow built{n, section.name, entry};
  auto* row = new TPanel(Application);
  built.row = row;
  row->SetName(rowName);
  CopierPanel(PanelExemple, row);
  row->SetParent(PanelFondLogiciels);
  row->SetTag(PositionSuivante);
  PositionSuivante += Round(static_cast<long double>(row->Height()) * 0.98L / ClientHeight() * 100);

  auto* iconCell = new TPanel(Application);
  iconCell->SetName(rowName + "1");
  CopierPanel(PanelExempleIcone, iconCell);
  built.iconCell = iconCell;
  auto* icon = new TImage(Application);
  icon->SetName("Image" + std::to_string(n));
  icon->SetBounds(ImageExemple->Left(), ImageExemple->Top(), ImageExemple->Width(),
                  ImageExemple->Height());
  icon->SetAutoSize(true);
  // Under the launcher's folder, so that the icons are found from any working directory.
  const IconRead& read = ReadIcon(InLauncherFolder(RepertoireBase, IconFile(entry.Icone)));
  if (read.failure.empty()) {
    icon->Picture().Assign(read.picture);
    icon->SetParent(iconCell);
    built.icon = icon;
  } else {
    // The row is still built whole, with an empty icon cell; the failures are shown together
    // once loading has ended.
    delete icon;
    iconFailures_.push_back(read.failure);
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
  built.nameCell = name;
  built.versionCell = addCell(PanelExempleVersion, 3, entry.Version);
  built.versionCell->SetParent(row);
  built.dateCell = addCell(PanelExempleDate, 4, entry.Date);
  built.dateCell->SetParent(row);
  rows_.push_back(std::move(built));
}
