// EffacePiloteORVEXPCI: removes the ORVEX-PCI card's driver, after confirmation.
#include "assets/Assets.h"
#include "effacepilote/ef_main.h"
#include "vcl/Application.h"
#include "vcl/PictureLoader.h"

int main() {
  TApplication app;
  try {
    Application->Initialize();
    const assets::Blob icone = assets::Find("effacepilote.ico");
    TBitmap bitmap;
    bitmap.SetPixels(LoadPictureBytes(icone.data, icone.size, "ico"));
    Application->SetIcon(bitmap);
    TFichePrincipale* FichePrincipale;
    Application->CreateForm(FichePrincipale);
    Application->Run();
  } catch (const Exception& e) {
    // A failure that reaches here ends the program, said in the error box or on standard error.
    Application->ShowException(e);
    return 1;
  }
  return 0;
}
