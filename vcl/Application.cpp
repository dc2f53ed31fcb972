#include "vcl/Application.h"

#include <algorithm>
#include <cstdio>

#include "vcl/Dialogs.h"
#include "vcl/Form.h"
#include "vcl/SysUtils.h"
#include "vcl/platform/Backend.h"
#include "vcl/platform/Drawing.h"
#include "vcl/platform/Files.h"

TApplication* Application = nullptr;
TScreen* Screen = nullptr;

const TStrings& TScreen::Fonts() {
  if (!fonts_) {
    fonts_ = std::make_unique<TStringList>();
    fonts_->Assign(backend::FontFamilies());
  }
  return *fonts_;
}

// Replaces the list object, so a reference obtained earlier from Fonts() must not be kept across
// this call.
void TScreen::SetFonts(const std::vector<std::string>& families) {
  fonts_ = std::make_unique<TStringList>();
  fonts_->Assign(families);
}

void TScreen::RemoveForm(TForm* form) {
  std::erase(forms_, form);
}

TApplication::TApplication() : TComponent(nullptr), screen_(std::make_unique<TScreen>()) {
  Application = this;
  Screen = screen_.get();
  // exeName_ is still empty here, so the title comes from the real program file; a later
  // SetExeName leaves it unchanged.
  std::string name = ExtractFileName(ExeName());
  const std::string ext = ExtractFileExt(name);
  title_ = name.substr(0, name.size() - ext.size());
}

TApplication::~TApplication() {
  // Forms and rows go first, while Screen still exists for them.
  while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
  Screen = nullptr;
  Application = nullptr;
}

void TApplication::Run() {
  if (!mainForm_) return;
  mainForm_->Show();
  while (!terminated_) backend::CurrentBackend().WaitMessage();
}

void TApplication::ProcessMessages() {
  backend::CurrentBackend().ProcessMessages();
}

std::string TApplication::ExeName() const {
  return exeName_.empty() ? backend::ExecutablePath() : exeName_;
}

void TApplication::HandleException(const Exception& e) {
  if (OnException)
    OnException(e);
  else
    ShowException(e);
}

void TApplication::ShowException(const Exception& e) {
  // The standard box ends the message with a full stop unless it ends in punctuation.
  std::string message = e.Message();
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  try {
    MessageBoxDlg(message, title_, mtError, {mbOK});
  } catch (const Exception&) {
    // No window can be shown (no display): the message goes where a terminal shows it.
    std::fprintf(stderr, "%s : %s\n", title_.c_str(), message.c_str());
  }
}

void TApplication::ModalStarted(TForm& form) {
  if (OnModalStart) OnModalStart(form);
}
