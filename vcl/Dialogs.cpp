#include "vcl/Dialogs.h"

#include <algorithm>
#include <memory>

#include "vcl/Application.h"
#include "vcl/CaptionText.h"
#include "vcl/MessageLines.h"
#include "vcl/StockGlyphs.h"
#include "vcl/platform/Backend.h"

namespace {

struct ButtonInfo {
  const char* caption;
  TModalResult result;
};

ButtonInfo Info(TMsgDlgBtn b) {
  switch (b) {
    case mbYes:
      return {"&Oui", mrYes};
    case mbNo:
      return {"&Non", mrNo};
    case mbOK:
      return {"OK", mrOk};
    case mbCancel:
      return {"Annuler", mrCancel};
    case mbAbort:
      return {"&Abandonner", mrAbort};
    case mbRetry:
      return {"&Réessayer", mrRetry};
    case mbIgnore:
      return {"&Ignorer", mrIgnore};
    case mbAll:
      return {"&Tous", mrYes};
  }
  return {"OK", mrOk};
}

std::string TypeTitle(TMsgDlgType type) {
  switch (type) {
    case mtWarning:
      return "Avertissement";
    case mtError:
      return "Erreur";
    case mtInformation:
      return "Information";
    case mtConfirmation:
      return "Confirmation";
    case mtCustom:
      // A custom box has no title of its own and takes the application's, or an empty one when
      // there is no application.
      break;
  }
  return Application ? Application->Title() : std::string();
}

// Room kept above and below a box as tall as the screen allows: a system's frame may be taller
// than the form's own, and the box stays whole on screen.
constexpr int kRoomForFrames = 40;

bool Has(const std::vector<TMsgDlgBtn>& list, TMsgDlgBtn b) {
  return std::find(list.begin(), list.end(), b) != list.end();
}

}  // namespace

TMessageForm::TMessageForm(const std::string& text, const std::string& title, TMsgDlgType type,
                           const std::vector<TMsgDlgBtn>& buttons)
    : TForm(Application), type_(type), text_(text) {
  SetBorderStyle(bsDialog);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetCaption(title);
  Font().SetName("MS Sans Serif");
  Font().SetHeight(-11);
  Font().SetColor(clWindowText);

  // Dialog units, as Windows lays out its dialogs: a horizontal one is a quarter of the font's
  // average character width (the alphabet's width over 52, rounded), a vertical one an eighth of
  // its height, so that the box grows with its font.
  TCanvas measure;
  measure.Font.Assign(Font());
  // The average letter width, rounded to the nearest pixel. The 52 letters are divided by 26,
  // giving twice the average: a total of 338 gives 13, then (13 + 1) / 2 = 7, while 312 gives 12
  // and then 6.
  const int avg =
      (measure.TextWidth("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 + 1) / 2;
  const int du = measure.TextHeight("W");
  // Sizes are in dialog units, a quarter of the average width across and an eighth of the line
  // height down, so the box scales with its font. With an average width of 6, the side margin is
  // 12, the icon spacing 15, a button 75 wide and the gap between buttons 6.
  const int horzMargin = MulDiv(8, avg, 4), vertMargin = MulDiv(8, du, 8);
  const int horzSpacing = MulDiv(10, avg, 4), vertSpacing = MulDiv(10, du, 8);
  const int buttonWidth = MulDiv(50, avg, 4), buttonHeight = MulDiv(14, du, 8);
  const int buttonSpacing = MulDiv(4, avg, 4);

  // Never taller or wider than the screen's work area, so that the box and its buttons are all on
  // screen: a long list is cut, a long line wrapped. The room left covers a system frame taller
  // than the form's own.
  const backend::Rect area = backend::CurrentBackend().WorkArea();
  const int frameHeight = Height() - ClientHeight();
  const int maxText = area.Width() / 2;
  const int maxTextHeight =
      area.Height() - kRoomForFrames - frameHeight - vertMargin * 2 - vertSpacing - buttonHeight;
  // The division rounds down, so the limit is in whole lines: 600 pixels at 13 a line allow 46.
  lines_ = MessageLines(measure, text, maxText, maxTextHeight / du);
  std::string shown;
  int textWidth = 0;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    textWidth = std::max(textWidth, measure.TextWidth(lines_[i]));
    // The lines are joined again with explicit breaks, so the label is given the same lines that
    // were measured.
    shown += (i > 0 ? "\n" : "") + lines_[i];
  }
  const int textHeight = du * static_cast<int>(lines_.size());

  int iconWidth = 0, iconHeight = 0;
  if (type != mtCustom) {
    icon_ = new TImage(this);
    icon_->SetName("Image");
    // In TMsgDlgType's order, mtWarning first; mtCustom, the last, has no icon.
    const StockIcon kinds[] = {StockIcon::Warning, StockIcon::Error, StockIcon::Information,
                               StockIcon::Question};
    icon_->Picture().Bitmap().SetPixels(MakeStockIcon(kinds[type]));
    icon_->Picture().Bitmap().SetTransparent(true);
    icon_->SetBounds(horzMargin, vertMargin, 32, 32);
    icon_->SetParent(this);
    // Includes the gap to the text, so that it can be added as one amount below and is zero for a
    // box without an icon.
    iconWidth = 32 + horzSpacing;
    iconHeight = 32;
  }

  message_ = new TLabel(this);
  message_->SetName("Message");
  message_->SetAutoSize(false);
  message_->SetWordWrap(true);
  // Names such as "VEN_1556&DEV_2000" are shown as they are.
  message_->SetShowAccelChar(false);
  // One pixel wider than the widest line measured, since word wrap is on and an extra break would
  // need height that the label does not have.
  message_->SetBounds(iconWidth + horzMargin, vertMargin, textWidth + 1, textHeight);
  message_->SetCaption(shown);
  message_->SetParent(this);

  const int count = static_cast<int>(buttons.size());
  // One gap fewer than there are buttons: three of 75 with gaps of 6 take 237.
  const int groupWidth = buttonWidth * count + buttonSpacing * (count - 1);
  const int clientWidth = std::max(iconWidth + textWidth, groupWidth) + horzMargin * 2;
  // The row starts below the taller of icon and text, so a single line of text still clears the
  // icon.
  const int buttonTop = std::max(iconHeight, textHeight) + vertMargin + vertSpacing;
  SetClientWidth(clientWidth);
  SetClientHeight(buttonTop + buttonHeight + vertMargin);

  // OK comes before Yes, and failing both the first button is the default. The list must not be
  // empty, because front() has no meaning then.
  const TMsgDlgBtn defaultButton = Has(buttons, mbOK)    ? mbOK
                                   : Has(buttons, mbYes) ? mbYes
                                                         : buttons.front();
  // When the list holds none of Cancel, No and OK, as with Abort, Retry and Ignore, no button
  // matches and none is marked as cancel.
  const TMsgDlgBtn cancelButton = Has(buttons, mbCancel) ? mbCancel
                                  : Has(buttons, mbNo)   ? mbNo
                                                         : mbOK;
  // With the row of 237 and side margins of 12, the client is 261 wide and the row starts at 12.
  // Wider text moves it further in to stay centred.
  int x = (clientWidth - groupWidth) / 2;
  for (TMsgDlgBtn b : buttons) {
    const ButtonInfo info = Info(b);
    // The form owns its buttons, label and icon and destroys them with itself, so the pointers in
    // buttons_ must not be used beyond the form's life.
    auto* button = new TButton(this);
    button->SetName(ParseAccel(info.caption).text);
    button->SetCaption(info.caption);
    button->SetModalResult(info.result);
    button->SetDefault(b == defaultButton);
    button->SetCancel(b == cancelButton);
    button->SetBounds(x, buttonTop, buttonWidth, buttonHeight);
    button->SetParent(this);
    if (b == defaultButton) SetActiveControl(button);
    buttons_.push_back(button);
    x += buttonWidth + buttonSpacing;
  }
}

// The caption must match exactly, with its "&" mark: "&Oui" is found, "Oui" is not. The result is
// nullptr when there is no such button.
TButton* TMessageForm::FindButton(const std::string& caption) const {
  for (TButton* b : buttons_)
    if (b->Caption() == caption) return b;
  return nullptr;
}

int MessageBoxDlg(const std::string& text, const std::string& title, TMsgDlgType type,
                  std::initializer_list<TMsgDlgBtn> buttons) {
  // The form lives until the result has been read and is freed even if ShowModal throws, so a
  // pointer to the box must not be kept after this call.
  std::unique_ptr<TMessageForm> form(new TMessageForm(text, title, type, buttons));
  return form->ShowModal();
}

int MessageDlg(const std::string& text, TMsgDlgType type, std::initializer_list<TMsgDlgBtn> buttons,
               int helpContext) {
  (void)helpContext;
  return MessageBoxDlg(text, TypeTitle(type), type, buttons);
}

void ShowMessage(const std::string& text) {
  // The custom type means a box without an icon.
  MessageBoxDlg(text, TypeTitle(mtCustom), mtCustom, {mbOK});
}
