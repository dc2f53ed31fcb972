#pragma once
// A test seam: answers the message boxes the program opens, in order, and records what each
// showed. Only one responder exists at a time; it detaches when destroyed.
#include <deque>
#include <string>
#include <vector>

#include "vcl/Dialogs.h"

class TDialogResponder {
 public:
  struct Shown {
    std::string title, text;
    TMsgDlgType type;
    std::vector<std::string> buttons;  // captions with their "&" marks
    std::vector<std::string> lines;    // of the text, as the box shows them
    TRect bounds;                      // the box on the screen, frame included
    TRect okButton;                    // its "OK" button on the screen, if it has one
  };

  TDialogResponder();
  ~TDialogResponder();
  // The caption of the button to press in the next box ("&Oui", "OK", ...).
  void Answer(const std::string& buttonCaption) { answers_.push_back({buttonCaption, 0}); }
  // Presses a key in the next box instead of a button.
  void AnswerWithKey(int key) { answers_.push_back({{}, key}); }
  const std::vector<Shown>& Boxes() const { return shown_; }

 private:
  struct Reply {
    std::string button;
    int key;  // when no button is named
  };
  void Respond(TForm& form);
  std::deque<Reply> answers_;
  std::vector<Shown> shown_;
};
