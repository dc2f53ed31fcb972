// The launcher of the installation medium.
#include "launcher/EmbeddedPictures.h"
#include "launcher/OsciliaInstall.h"
#include "vcl/Application.h"

int main() {
  TApplication app;
  Application->Initialize();
  Application->SetIcon(EmbeddedBitmap("install.ico"));
  TFicheInstall* FicheInstall = nullptr;
  Application->CreateForm(FicheInstall);
  Application->Run();
  return 0;
}
