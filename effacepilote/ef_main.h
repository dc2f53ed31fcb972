#pragma once
// The driver remover's window: a red warning and one button that removes the card's driver after
// a yes/no question.
#include <string>

#include "vcl/Button.h"
#include "vcl/Form.h"
#include "vcl/Memo.h"
#include "vcl/Panel.h"

class TFichePrincipale : public TForm {
 public:
  explicit TFichePrincipale(TComponent* owner);

  TBitBtn* BoutonEfface;
  TPanel* Panel1;
  TMemo* MemoInfo;

  void BoutonEffaceClick(TObject* Sender);
};

// Asks a yes/no question; true when the answer is "&Oui".
bool Confirmer(const std::string& question);
