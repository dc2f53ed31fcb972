// Proportional layout: the form was drawn for a 768 x 492 client area and is shown maximised,
// so controls are placed by fractions of the client area on every resize.
#include "launcher/OsciliaInstall.h"

void TFicheInstall::FormResize(TObject* Sender) {
  (void)Sender;
  const int CW = ClientWidth(), CH = ClientHeight();
  BoutonLogiciels->SetLeft((CW - BoutonLogiciels->Width()) / 2);
  BoutonLogiciels->SetTop(CH / 10);
  BoutonCatalogue->SetLeft(Round(static_cast<long double>(CW) * 0.1L));
  BoutonCatalogue->SetTop(CH / 5);
  BoutonOrvexPCI->SetLeft(CW - BoutonCatalogue->Left() - BoutonOrvexPCI->Width());
  BoutonOrvexPCI->SetTop(BoutonCatalogue->Top());
  PlacerControles(this);
  PlacerControles(PanelFondLogiciels);
}

void TFicheInstall::PlacerControles(TWinControl* container) {
  const int CW = ClientWidth(), CH = ClientHeight();
  auto place = [&](TControl* c) {
    c->SetLeft((CW - c->Width()) / 2);
    c->SetTop(Round(CH * (static_cast<long double>(c->Tag()) / 100)));
  };
  for (int i = 0; i < container->ControlCount(); ++i)
    if (container->Controls(i)->Tag() > 0) place(container->Controls(i));
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* c = dynamic_cast<TControl*>(Components(i)); c && c->Tag() > 0) place(c);
}
