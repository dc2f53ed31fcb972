#pragma once
// TApplication and TScreen: the program-wide objects, as the globals Application and Screen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vcl/Bitmap.h"
#include "vcl/Component.h"
#include "vcl/Strings.h"
#include "vcl/base/Exception.h"

class TForm;

class TScreen {
 public:
  // Installed font families, read once.
  const TStrings& Fonts();
  // A test seam: the font families a test pretends are installed.
  void SetFonts(const std::vector<std::string>& families);
  const std::vector<TForm*>& Forms() const { return forms_; }
  void AddForm(TForm* form) { forms_.push_back(form); }
  void RemoveForm(TForm* form);

 private:
  std::unique_ptr<TStringList> fonts_;
  std::vector<TForm*> forms_;
};

class TApplication : public TComponent {
 public:
  // Sets the globals Application and Screen; the backend must be chosen before.
  TApplication();
  ~TApplication() override;

  void Initialize() {}
  // Creates a form owned by the application; the first one becomes the main form.
  template <class T>
  void CreateForm(T*& reference) {
    reference = new T(this);
    if (!mainForm_) mainForm_ = reference;
    reference->AfterConstruction();
  }
  TForm* MainForm() const { return mainForm_; }
  // Shows the main form and handles events until the application is terminated.
  void Run();
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }
  void ProcessMessages();

  // The running program file's full path.
  std::string ExeName() const;
  // A test seam: the program file a test pretends to run from (empty: the real one).
  void SetExeName(const std::string& path) { exeName_ = path; }
  // By default the program file's name without its extension.
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& v) { title_ = v; }
  const TBitmap& Icon() const { return icon_; }
  void SetIcon(const TBitmap& v) { icon_.Assign(v); }

  // What reaches the event handling: OnException if set, otherwise the standard error box.
  void HandleException(const Exception& e);
  // The standard error box; standard error where no window can be shown.
  void ShowException(const Exception& e);
  std::function<void(const Exception&)> OnException;

  // Runs when a form starts a modal loop: the seam through which tests answer dialogs.
  void ModalStarted(TForm& form);
  std::function<void(TForm&)> OnModalStart;

 private:
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  std::string title_;
  std::string exeName_;
  TBitmap icon_;
  std::unique_ptr<TScreen> screen_;
};

extern TApplication* Application;
extern TScreen* Screen;
