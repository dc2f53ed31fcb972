#pragma once
// The standard message boxes, in French whatever the system's language.
#include <initializer_list>
#include <string>
#include <vector>

#include "vcl/Button.h"
#include "vcl/Form.h"
#include "vcl/Image.h"
#include "vcl/Label.h"

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll };

// A message box: icon, word-wrapped text and a row of buttons, centred on the screen and never
// larger than its work area.
class TMessageForm : public TForm {
 public:
  TMessageForm(const std::string& text, const std::string& title, TMsgDlgType type,
               const std::vector<TMsgDlgBtn>& buttons);
  TMsgDlgType DialogType() const { return type_; }
  // The whole message, and the lines the box shows of it (wrapped, and cut to the screen).
  const std::string& Text() const { return text_; }
  const std::vector<std::string>& Lines() const { return lines_; }
  const std::vector<TButton*>& Buttons() const { return buttons_; }
  // The button whose caption is given, "&" marks included; nullptr when there is none.
  TButton* FindButton(const std::string& caption) const;

 private:
  TMsgDlgType type_;
  std::string text_;
  std::vector<std::string> lines_;
  TLabel* message_;
  TImage* icon_ = nullptr;
  std::vector<TButton*> buttons_;
};

// Returns the modal result of the chosen button (mrYes, mrNo, ...).
int MessageDlg(const std::string& text, TMsgDlgType type, std::initializer_list<TMsgDlgBtn> buttons,
               int helpContext);
// The text, no icon, one "OK" button, the application's title as caption.
void ShowMessage(const std::string& text);
// A box with an explicit caption: the application's error box is one.
int MessageBoxDlg(const std::string& text, const std::string& title, TMsgDlgType type,
                  std::initializer_list<TMsgDlgBtn> buttons);
