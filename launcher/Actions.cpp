// Page changes, the picture buttons' captions under the mouse, quitting, and the three launch
// actions, which hand a target under the launcher's folder to the shell.
#include "launcher/OsciliaInstall.h"

void TFicheInstall::BoutonLogicielsClick(TObject*) {
  ClasseurInstall->SetActivePage(PageLogiciels);
}

void TFicheInstall::BoutonOrvexPCIClick(TObject*) {
  ClasseurInstall->SetActivePage(PageOrvexPCI);
}

void TFicheInstall::BoutonTerminerClick(TObject*) {
  ClasseurInstall->SetActivePage(PageAccueil);
}

void TFicheInstall::BoutonQuitterClick(TObject*) {
  Close();
}

void TFicheInstall::BoutonLogicielsMouseEnter(TObject*) {
  BoutonLogiciels->Font().SetColor(clWhite);
}

void TFicheInstall::BoutonLogicielsMouseLeave(TObject*) {
  BoutonLogiciels->Font().SetColor(clLime);
}

void TFicheInstall::BoutonOrvexPCIMouseEnter(TObject*) {
  BoutonOrvexPCI->Font().SetColor(clWhite);
}

void TFicheInstall::BoutonOrvexPCIMouseLeave(TObject*) {
  BoutonOrvexPCI->Font().SetColor(clLime);
}

void TFicheInstall::BoutonCatalogueMouseEnter(TObject*) {
  BoutonCatalogue->Font().SetColor(clWhite);
}

void TFicheInstall::BoutonCatalogueMouseLeave(TObject*) {
  BoutonCatalogue->Font().SetColor(clLime);
}

void TFicheInstall::OpenTarget(const std::string& target) {
  URLLabel->SetURL(InLauncherFolder(RepertoireBase, target));
  URLLabel->Click();
}

void TFicheInstall::OnClickLogiciel(TObject* Sender) {
  if (auto* panel = dynamic_cast<TPanel*>(Sender)) OpenTarget(panel->Hint());
}

void TFicheInstall::BoutonCatalogueClick(TObject*) {
  OpenTarget(SetupCatalogue);
}

void TFicheInstall::BoutonDLLClick(TObject*) {
  OpenTarget(SetupOrvexPCI);
}
