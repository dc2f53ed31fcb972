#pragma once
// The launcher's main window: the home page, the software list built from the catalogue, the
// card page, their proportional layout and the actions that hand targets to the shell.
#include <map>
#include <string>
#include <vector>

#include "controls/Boutons.h"
#include "controls/ButtonComps.h"
#include "controls/UrlLabel.h"
#include "launcher/CatalogueModel.h"
#include "vcl/Form.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/PageControl.h"
#include "vcl/Panel.h"

// The launcher's folder (LauncherFolder), with its trailing separator, and the files of the
// Catalogue and DLL buttons that the catalogue names (kTargetRules), relative to it. The window's
// start-up sets all three.
extern std::string RepertoireBase;
extern std::string SetupCatalogue;
extern std::string SetupOrvexPCI;

class TFicheInstall : public TForm {
 public:
  explicit TFicheInstall(TComponent* owner);

  TPageControl* ClasseurInstall;
  TTabSheet* PageAccueil;
  TImage* ImageFond;
  TAOLButton* BoutonQuitter;
  TURLLabel* URLLabel;
  TBoutonImage* BoutonLogiciels;
  TBoutonImage* BoutonOrvexPCI;
  TBoutonImage* BoutonCatalogue;
  TTabSheet* PageLogiciels;
  TPanel* PanelFondLogiciels;
  TLabel* LabelTitreLogiciels;
  TPanel* PanelExemple;
  TPanel* PanelExempleIcone;
  TImage* ImageExemple;
  TPanel* PanelExempleNom;
  TPanel* PanelExempleVersion;
  TPanel* PanelExempleDate;
  TAOLButton* BoutonTerminerLogiciels;
  TTabSheet* PageOrvexPCI;
  TImage* ImageFondOrvexPCI;
  TAOLButton* AOLButton1;
  TBoutonImage* BoutonDLL;
  TBoutonImage* BoutonPilote;

  // Vertical position, in percent of the client height, of the next software row.
  int PositionSuivante = 0;

  void FormCreate(TObject* Sender);
  void FormResize(TObject* Sender);
  void ChargerLogiciels();
  // The row of the section numbered n in the catalogue's list of sections, a product.
  void AjouterLogiciel(const CatalogueSection& section, int n);
  void CopierPanel(TPanel* source, TPanel* target);
  void PlacerControles(TWinControl* container);

  void BoutonLogicielsClick(TObject* Sender);
  void BoutonOrvexPCIClick(TObject* Sender);
  void BoutonTerminerClick(TObject* Sender);
  void BoutonQuitterClick(TObject* Sender);
  void BoutonLogicielsMouseEnter(TObject* Sender);
  void BoutonLogicielsMouseLeave(TObject* Sender);
  void BoutonOrvexPCIMouseEnter(TObject* Sender);
  void BoutonOrvexPCIMouseLeave(TObject* Sender);
  void BoutonCatalogueMouseEnter(TObject* Sender);
  void BoutonCatalogueMouseLeave(TObject* Sender);
  void OnClickLogiciel(TObject* Sender);
  void BoutonCatalogueClick(TObject* Sender);
  void BoutonDLLClick(TObject* Sender);

  // The software rows built from the catalogue, in its order.
  const std::vector<SoftwareRow>& Rows() const { return rows_; }

 private:
  void CreateHomePage();
  void CreateSoftwarePage();
  void CreateCardPage();
  void OpenTarget(const std::string& target);
  // The icons that could not be loaded, one message each, in catalogue order.
  std::vector<std::string> iconFailures_;
  // Each icon file read once however many rows name it: its picture, or why it failed.
  struct IconRead {
    TBitmap picture;
    std::string failure;
  };
  std::map<std::string, IconRead> iconsRead_;
  const IconRead& ReadIcon(const std::string& path);
  std::vector<SoftwareRow> rows_;
};
