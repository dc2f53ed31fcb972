/*
 * Answers message boxes from a prepared queue by hooking the application's OnModalStart. For each
 * message box it records what is shown, takes the next reply and feeds it to the form as host
 * input, so the box's ordinary key and mouse handling runs.
 */
#include "vcl/DialogResponder.h"

#include <stdexcept>

#include "vcl/Application.h"

TDialogResponder::TDialogResponder() {
  // Application must exist by now. The handler captures this, so the destructor has to take it off
  // again.
  Application->OnModalStart = [this](TForm& form) { Respond(form); };
}

TDialogResponder::~TDialogResponder() {
  if (Application) Application->OnModalStart = nullptr;
}

void TDialogResponder::Respond(TForm& form) {
  auto* box = dynamic_cast<TMessageForm*>(&form);
  // Other modal forms pass through without using up an answer.
  if (!box) return;
  Shown shown{box->Caption(),    box->Text(), box->DialogType(), {}, box->Lines(),
              box->BoundsRect(), {}};
  for (const TButton* b : box->Buttons()) shown.buttons.push_back(b->Caption());
  if (const TButton* ok = box->FindButton("OK")) {
    const TPoint client = box->ClientOrigin(), o = ok->FormOrigin();
    shown.okButton = {client.x + o.x, client.y + o.y, client.x + o.x + ok->Width(),
                      client.y + o.y + ok->Height()};
  }
  shown_.push_back(shown);
  // The box is recorded before this check, so Boxes includes it even when no answer was prepared.
  if (answers_.empty()) throw std::logic_error("no answer prepared for the box: " + shown.text);
  const Reply reply = answers_.front();
  answers_.pop_front();
  if (reply.button.empty()) {
    form.HostKey(reply.key, true, 0);
    form.HostKey(reply.key, false, 0);
    return;
  }
  TButton* button = box->FindButton(reply.button);
  if (!button) throw std::logic_error("the box has no button " + reply.button);
  const TPoint o = button->FormOrigin();
  // The middle of the button in client coordinates: one at 10 with width 75 is pressed at 47.
  const int x = o.x + button->Width() / 2, y = o.y + button->Height() / 2;
  form.HostMouseButton(backend::MouseButton::Left, true, x, y, 0);
  form.HostMouseButton(backend::MouseButton::Left, false, x, y, 0);
}
