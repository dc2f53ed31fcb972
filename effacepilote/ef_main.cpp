#include "effacepilote/ef_main.h"

#include "effacepilote/EffaceDriver.h"
#include "vcl/Dialogs.h"

TFichePrincipale::TFichePrincipale(TComponent* owner) : TForm(owner) {
  SetName("FichePrincipale");
  SetCaption(" Effacement du pilote ORVEX-PCI");
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetClientWidth(309);
  SetClientHeight(204);
  SetColor(clBtnFace);
  Font().SetName("MS Sans Serif");
  Font().SetHeight(-11);

  BoutonEfface = new TBitBtn(this);
  BoutonEfface->SetName("BoutonEfface");
  BoutonEfface->SetParent(this);
  BoutonEfface->SetBounds(32, 152, 241, 41);
  BoutonEfface->SetKind(bkNo);
  BoutonEfface->SetCaption("Effacer le pilote de ORVEX-PCI");
  BoutonEfface->Font().SetName("MS Sans Serif");
  BoutonEfface->Font().SetHeight(-13);
  BoutonEfface->OnClick = [this](TObject* sender) { BoutonEffaceClick(sender); };

  Panel1 = new TPanel(this);
  Panel1->SetName("Panel1");
  Panel1->SetParent(this);
  Panel1->SetBounds(0, 0, 313, 145);
  Panel1->SetBevelOuter(bvNone);
  Panel1->SetCaption("PanelFond");
  Panel1->SetEnabled(false);

  MemoInfo = new TMemo(this);
  MemoInfo->SetName("MemoInfo");
  MemoInfo->SetParent(Panel1);
  MemoInfo->SetBounds(2, 8, 305, 121);
  MemoInfo->SetReadOnly(true);
  MemoInfo->SetBorderStyle(bsNone);
  MemoInfo->SetAlignment(taCenter);
  MemoInfo->SetColor(clBtnFace);
  MemoInfo->Font().SetName("Arial");
  MemoInfo->Font().SetHeight(-13);
  MemoInfo->Font().SetColor(clRed);
  MemoInfo->Lines().Assign({
      "",
      "ATTENTION !!!",
      "",
      "Vous êtes sur le point d'effacer le pilote de ",
      "ORVEX-PCI.",
      "ORVEX-PCI ne sera donc plus accessible tant que ",
      "le pilote n'aura pas été ré-installé",
  });
}

void TFichePrincipale::BoutonEffaceClick(TObject* Sender) {
  (void)Sender;
  if (Confirmer("Voulez vous effacer le pilote de ORVEX-PCI")) {
    // What could not be removed stays listed in the error box; the window stays for another try.
    if (!EffaceDriverORVEX_PCI().Complete()) return;
  }
  Close();
}

bool Confirmer(const std::string& question) {
  return MessageDlg(question, mtConfirmation, {mbYes, mbNo}, 0) == mrYes;
}
