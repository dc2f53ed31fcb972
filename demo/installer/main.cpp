// A stand-in installer for the demo medium: a window that names the product it would install.
#include "vcl/Application.h"
#include "vcl/Button.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"
#include "vcl/SysUtils.h"
#include "vcl/base/Ansi.h"

namespace {

// "…\Logiciels\Oscilia\Setup.exe" installs Oscilia; any other program names itself.
std::string ProductOf(const std::string& exe) {
  std::string name = ExtractFileName(exe);
  name = name.substr(0, name.size() - ExtractFileExt(name).size());
  if (AnsiSameText(name, "Setup")) {
    std::string folder = ExtractFilePath(exe);
    folder.pop_back();
    return ExtractFileName(folder);
  }
  return name;
}

class TFicheSetup : public TForm {
 public:
  explicit TFicheSetup(TComponent* owner) : TForm(owner) {
    const std::string product = ProductOf(Application->ExeName());
    SetCaption("Installation de " + product);
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    SetClientWidth(360);
    SetClientHeight(150);
    auto* band = new TPanel(this);
    band->SetBounds(0, 0, 360, 48);
    band->SetBevelOuter(bvNone);
    band->SetColor(10840372);
    band->Font().SetName("Arial");
    band->Font().SetHeight(-19);
    band->Font().SetStyle(fsBold);
    band->Font().SetColor(clWhite);
    band->SetCaption(product);
    band->SetParent(this);
    auto* text = new TLabel(this);
    text->SetAutoSize(false);
    text->SetWordWrap(true);
    text->SetBounds(16, 60, 328, 40);
    text->SetCaption("Programme d'installation de démonstration : ici s'installerait " + product +
                     ".");
    text->SetParent(this);
    auto* close = new TButton(this);
    close->SetName("Fermer");
    close->SetCaption("&Fermer");
    close->SetDefault(true);
    close->SetCancel(true);
    close->SetBounds(142, 112, 75, 25);
    close->OnClick = [this](TObject*) { Close(); };
    close->SetParent(this);
  }
};

}  // namespace

int main() {
  TApplication app;
  try {
    Application->Initialize();
    TFicheSetup* form = nullptr;
    Application->CreateForm(form);
    Application->Run();
  } catch (const Exception& e) {
    // A failure that reaches here ends the program, said in the error box or on standard error.
    Application->ShowException(e);
    return 1;
  }
  return 0;
}
