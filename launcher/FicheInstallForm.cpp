// The form description of the launcher's main window: every design-time control, in creation
// order, with its bounds, tags and properties.
#include "launcher/EmbeddedPictures.h"
#include "launcher/OsciliaInstall.h"

namespace {

constexpr TColor kButtonFace = 10840372;          // RGB 52, 105, 165
constexpr TColor kButtonRaise = 14131850;         // RGB 138, 162, 215
constexpr TColor kSoftwareBackground = 13827327;  // RGB 255, 252, 210

template <class T>
T* Make(TForm* owner, TWinControl* parent, const char* name, int left, int top, int width,
        int height) {
  T* c = new T(owner);
  c->SetName(name);
  c->SetBounds(left, top, width, height);
  c->SetParent(parent);
  return c;
}

void SetFontOf(TControl* c, const char* name, int height, TColor color, TFontStyles style = 0) {
  c->Font().SetName(name);
  c->Font().SetHeight(height);
  c->Font().SetColor(color);
  c->Font().SetStyle(style);
}

void StyleReturnButton(TAOLButton* b, const char* caption, int tag) {
  b->SetTag(tag);
  b->SetCaption(caption);
  b->SetColor(kButtonFace);
  b->SetRaiseColor(kButtonRaise);
  b->SetEnabled(true);
  b->SetShowHint(true);
  SetFontOf(b, "Arial", -11, clWhite, fsBold);
}

using Handler = void (TFicheInstall::*)(TObject*);

TNotifyEvent Bind(TFicheInstall* form, Handler method) {
  return [form, method](TObject* sender) { (form->*method)(sender); };
}

void StylePictureButton(TBoutonImage* b, const char* caption, const char* glyph) {
  b->SetCaption(caption);
  b->SetFlat(true);
  b->SetLayout(blGlyphBottom);
  b->SetMargin(2);
  b->SetSpacing(8);
  b->SetColor(clNone);
  SetFontOf(b, "Arial", -19, clLime);
  b->Font().SetCharset(ANSI_CHARSET);
  b->SetGlyph(EmbeddedBitmap(std::string(glyph) + ".bmp"));
  b->SetBitmapOver(EmbeddedBitmap(std::string(glyph) + "_over.bmp"));
}

void StyleLabelButton(TBoutonImage* b, const char* picture) {
  b->SetLayout(blGlyphBottom);
  b->SetMargin(1);
  b->SetFlat(true);
  b->SetColor(clNone);
  b->SetGlyph(EmbeddedBitmap(std::string(picture) + ".bmp"));
  b->SetBitmapOver(EmbeddedBitmap(std::string(picture) + "_over.bmp"));
}

// A cell of the template row: aligned left, lowered inner bevel, its parent's colour.
TPanel* TemplateCell(TForm* owner, TPanel* row, const char* name, int left, int width,
                     const char* caption) {
  auto* cell = Make<TPanel>(owner, row, name, left, 2, width, 55);
  cell->SetAlign(alLeft);
  cell->SetBevelInner(bvLowered);
  cell->SetParentColor(true);
  cell->SetCaption(caption);
  if (*caption) SetFontOf(cell, "Arial", -16, clBlue);
  return cell;
}

}  // namespace

TFicheInstall::TFicheInstall(TComponent* owner) : TForm(owner) {
  SetName("FicheInstall");
  SetCaption(" NORDALE - Installations");
  SetBounds(40, 69, 776, 519);
  SetColor(clBtnFace);
  Font().SetName("MS Sans Serif");
  Font().SetHeight(-11);
  OnCreate = Bind(this, &TFicheInstall::FormCreate);
  OnResize = Bind(this, &TFicheInstall::FormResize);

  ClasseurInstall = Make<TPageControl>(this, this, "ClasseurInstall", 0, 0, 768, 492);
  ClasseurInstall->SetAlign(alClient);
  CreateHomePage();
  CreateSoftwarePage();
  CreateCardPage();
  ClasseurInstall->SetActivePage(PageAccueil);
  SetWindowState(wsMaximized);
}

void TFicheInstall::CreateHomePage() {
  PageAccueil = new TTabSheet(this);
  PageAccueil->SetName("PageAccueil");
  PageAccueil->SetPageControl(ClasseurInstall);

  ImageFond = Make<TImage>(this, PageAccueil, "ImageFond", 0, 0, 760, 464);
  ImageFond->SetAlign(alClient);
  ImageFond->SetStretch(true);
  ImageFond->Picture().Assign(EmbeddedBitmap("fond_accueil.bmp"));

  BoutonQuitter = Make<TAOLButton>(this, PageAccueil, "BoutonQuitter", 260, 433, 173, 23);
  StyleReturnButton(BoutonQuitter, "Quitter", 90);
  BoutonQuitter->OnClick = Bind(this, &TFicheInstall::BoutonQuitterClick);

  URLLabel = Make<TURLLabel>(this, PageAccueil, "URLLabel", 88, 20, 52, 13);
  URLLabel->SetVisible(false);
  URLLabel->SetCaption("URLLabel");
  URLLabel->SetCursor(crHandPoint);
  SetFontOf(URLLabel, "Verdana", -11, clNavy);
  URLLabel->SetDetectMouse(true);
  URLLabel->SetURLType(utCustom);

  struct PictureButton {
    TBoutonImage*& button;
    const char *name, *caption, *glyph;
    int left, top;
    Handler click, enter, leave;
  };
  const PictureButton buttons[] = {
      {BoutonLogiciels, "BoutonLogiciels", "Logiciels", "glyph_logiciels", 280, 32,
       &TFicheInstall::BoutonLogicielsClick, &TFicheInstall::BoutonLogicielsMouseEnter,
       &TFicheInstall::BoutonLogicielsMouseLeave},
      {BoutonOrvexPCI, "BoutonOrvexPCI", "Orvex-PCI", "glyph_orvexpci", 544, 80,
       &TFicheInstall::BoutonOrvexPCIClick, &TFicheInstall::BoutonOrvexPCIMouseEnter,
       &TFicheInstall::BoutonOrvexPCIMouseLeave},
      {BoutonCatalogue, "BoutonCatalogue", "Catalogue", "glyph_catalogue", 48, 76,
       &TFicheInstall::BoutonCatalogueClick, &TFicheInstall::BoutonCatalogueMouseEnter,
       &TFicheInstall::BoutonCatalogueMouseLeave},
  };
  for (const PictureButton& b : buttons) {
    b.button = Make<TBoutonImage>(this, PageAccueil, b.name, b.left, b.top, 125, 125);
    StylePictureButton(b.button, b.caption, b.glyph);
    b.button->OnClick = Bind(this, b.click);
    b.button->OnMouseEnter = Bind(this, b.enter);
    b.button->OnMouseLeave = Bind(this, b.leave);
  }
}

void TFicheInstall::CreateSoftwarePage() {
  PageLogiciels = new TTabSheet(this);
  PageLogiciels->SetName("PageLogiciels");
  PageLogiciels->SetPageControl(ClasseurInstall);

  PanelFondLogiciels = Make<TPanel>(this, PageLogiciels, "PanelFondLogiciels", 0, 0, 760, 464);
  PanelFondLogiciels->SetAlign(alClient);
  PanelFondLogiciels->SetBevelOuter(bvNone);
  PanelFondLogiciels->SetColor(kSoftwareBackground);

  LabelTitreLogiciels =
      Make<TLabel>(this, PanelFondLogiciels, "LabelTitreLogiciels", 216, 36, 468, 22);
  LabelTitreLogiciels->SetTag(6);
  LabelTitreLogiciels->SetCaption("Sélectionnez le logiciel dont vous avez acquis la licence");
  SetFontOf(LabelTitreLogiciels, "Arial", -19, clRed);

  PanelExemple = Make<TPanel>(this, PanelFondLogiciels, "PanelExemple", 68, 94, 584, 59);
  PanelExemple->SetTag(20);
  PanelExemple->SetVisible(false);
  PanelExemple->SetBevelInner(bvLowered);
  PanelExemple->SetParentColor(true);

  PanelExempleIcone = TemplateCell(this, PanelExemple, "PanelExempleIcone", 2, 99, "");
  ImageExemple = Make<TImage>(this, PanelExempleIcone, "ImageExemple", 28, 5, 45, 45);
  ImageExemple->SetAutoSize(true);
  ImageExemple->Picture().Assign(EmbeddedBitmap("exemple.jpg"));

  PanelExempleNom = TemplateCell(this, PanelExemple, "PanelExempleNom", 101, 192, "Oscilia 2000");
  PanelExempleNom->Font().SetStyle(fsBold | fsUnderline);
  PanelExempleNom->OnClick = Bind(this, &TFicheInstall::OnClickLogiciel);
  PanelExempleVersion = TemplateCell(this, PanelExemple, "PanelExempleVersion", 293, 108, "4.00");
  PanelExempleDate =
      TemplateCell(this, PanelExemple, "PanelExempleDate", 401, 181, "1 Septembre 2001");

  BoutonTerminerLogiciels =
      Make<TAOLButton>(this, PanelFondLogiciels, "BoutonTerminerLogiciels", 288, 372, 173, 23);
  StyleReturnButton(BoutonTerminerLogiciels, "Accueil", 90);
  BoutonTerminerLogiciels->OnClick = Bind(this, &TFicheInstall::BoutonTerminerClick);
}

void TFicheInstall::CreateCardPage() {
  PageOrvexPCI = new TTabSheet(this);
  PageOrvexPCI->SetName("PageOrvexPCI");
  PageOrvexPCI->SetPageControl(ClasseurInstall);

  ImageFondOrvexPCI = Make<TImage>(this, PageOrvexPCI, "ImageFondOrvexPCI", 0, 0, 760, 464);
  ImageFondOrvexPCI->SetAlign(alClient);
  ImageFondOrvexPCI->Picture().Assign(EmbeddedBitmap("fond_orvexpci.bmp"));

  AOLButton1 = Make<TAOLButton>(this, PageOrvexPCI, "AOLButton1", 288, 408, 173, 23);
  StyleReturnButton(AOLButton1, "Accueil", 90);
  AOLButton1->OnClick = Bind(this, &TFicheInstall::BoutonTerminerClick);

  BoutonDLL = Make<TBoutonImage>(this, PageOrvexPCI, "BoutonDLL", 160, 224, 130, 33);
  StyleLabelButton(BoutonDLL, "label_dll");
  BoutonDLL->OnClick = Bind(this, &TFicheInstall::BoutonDLLClick);

  BoutonPilote = Make<TBoutonImage>(this, PageOrvexPCI, "BoutonPilote", 160, 268, 130, 33);
  BoutonPilote->SetVisible(false);
  StyleLabelButton(BoutonPilote, "label_pilote");
}
