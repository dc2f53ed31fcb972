// The launcher of the installation medium.
#include "launcher/EmbeddedPictures.h"
#include "launcher/OsciliaInstall.h"
#include "vcl/Application.h"

int main() {
  TApplication app;
  try {
    Application->Initialize();
    Application->SetIcon(EmbeddedBitmap("install.ico"));
    TFicheInstall* FicheInstall = nullptr;
    Application->CreateForm(FicheInstall);
    Application->Run();
  } catch (const Exception& e) {
    // A failure that reaches here ends the program, said in the error box or on standard error.
    Application->ShowException(e);
    return 1;
  }
  return 0;
}
